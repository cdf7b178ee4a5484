// The platform layer and the engine as one shared library (libvxplatform.so): the data
// library, the procedure libraries and the programs that load them share one copy of the
// run-time's state (environment, errors, run lock, hooks). The code comes whole from the
// static module libraries; this file only gives the library a source of its own.
namespace vx::platform_library {
int linked = 1;
} // namespace vx::platform_library
