// EnvF, the environment form, and the fills its buttons run on the calling thread's Env
// record buffer (each fills only blank fields).
#pragma once

namespace vxev {

// The update form; request and answer through GLOBALREQUEST and GLOBALRESPONSE.
void EnvF();
// Button texts from the dictionary.
void TranslateButtons();
// The first 33 message texts from the dictionary, by their English defaults.
void TranslateErrors();
// Every message text's English default.
void ErrorDefaults();

} // namespace vxev
