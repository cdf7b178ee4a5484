// A program that links only the data library: it puts a translation into VXTrn, then loads
// the procedure library named by its argument and prints what VXTrn translates before and
// after, and the engine's file state.
#include <dlfcn.h>

#include <iostream>

#include "suitedata/vxsmf.h"

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    vxsmf::VXTrn.ADDTRANSLATION("Cancel", "Abbrechen");
    std::cout << "before [" << vxsmf::VXTrn.TRANSLATESTRING("Cancel") << "]\n";
    void* library = dlopen(argv[1], RTLD_NOW | RTLD_GLOBAL);
    if (!library) {
        std::cout << "load failed " << dlerror() << '\n';
        return 1;
    }
    std::cout << "after [" << vxsmf::VXTrn.TRANSLATESTRING("Cancel") << "] loaded "
              << int(vxsmf::VXTrn.LOADFLAG) << " export " << int(vxsmf::VXTrn.EXPORTFLAG) << '\n';
    return 0;
}
