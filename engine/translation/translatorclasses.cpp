/*
 * Instantiates the four translator templates here, matching the header's extern declarations so
 * other units reuse them.
 */
#include "engine/translation/translatorclasses.h"

namespace vx::engine {

template class QZTranslatorT<VXSTRCT>;
template class QZTranslatorT<VXSTRPICCT>;
template class QZTranslatorT<VXTYPCT>;
template class QZTranslatorT<VXTYPPICCT, QZTYPTRANSLATORCLASS>;

} // namespace vx::engine
