// VXSM_EXPORT marks a procedure that a procedure library exports. The libraries are built
// with hidden visibility, so what is not marked stays inside its library.
#pragma once

#define VXSM_EXPORT __attribute__((visibility("default")))
