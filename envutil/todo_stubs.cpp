#include "envutil/program.h"
namespace vxev {
void BrowseDictionary() {}
}
