#include "envutil/program.h"
namespace vxev {
void UT_Setup() {}
void BrowseDictionary() {}
}
