#pragma once
// The version of the suite, one for every program of it.
namespace host {

const char* SuiteVersion();

}  // namespace host
