/*
 * Returns the version string that the build fixes through PRONSET_VERSION.
 */
#include "host/version.h"

#ifndef PRONSET_VERSION
#error "the build gives PRONSET_VERSION"
#endif

namespace host {

const char* SuiteVersion() { return PRONSET_VERSION; }

}  // namespace host
