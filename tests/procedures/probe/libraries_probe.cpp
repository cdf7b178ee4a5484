// A program that links the browse library, and so loads vxsmf, vxsmu, vxsmp and vxsmb:
// prints the load steps, whether VXTrn is empty after a language was loaded into it before
// the procedure libraries' loads (argument: such a language file is not needed; the loads
// already ran), and lets the libraries unload at exit, printing those steps as they run.
#include <unistd.h>

#include <iostream>
#include <string>

#include "platform/rtl/library_modules.h"
#include "suitedata/vxsmf.h"

namespace {

void printStep(std::string_view step) {
    std::string line(step);
    line += '\n';
    // Plain write: the streams may be gone when the libraries unload.
    [[maybe_unused]] ssize_t n = ::write(1, line.data(), line.size());
}

} // namespace

int main() {
    for (const auto& s : vx::rtl::librarySteps()) std::cout << s << '\n';
    std::cout << "running\n";
    std::cout.flush();
    vx::rtl::setLibraryStepObserver(printStep);
    return 0;
}
