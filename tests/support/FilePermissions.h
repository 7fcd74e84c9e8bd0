// For GoogleTest cases that need a file's mode to bind: run as root, such a case runs again in a child
// process without the capabilities that override file permissions.
#pragma once

#include "PermissionsChild.h"

#include <gtest/gtest.h>

#include <string>

namespace gemrow::test {

// Call first in such a case: true when the caller is to return at once, the case having run in the child (its
// result now this case's) or been skipped; false when it goes on here.
inline bool RerunWherePermissionsBind()
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(test->test_suite_name()) + '.' + test->name();
    const PermissionsRerun rerun = RerunCaseWherePermissionsBind(name, {"--gtest_filter=" + name});
    if (rerun.runHere)
        return false;
    if (!rerun.skipped.empty()) {
        [&rerun] { GTEST_SKIP() << rerun.skipped; }();
        return true;
    }
    if (!rerun.failure.empty())
        ADD_FAILURE() << rerun.failure;
    return true;
}

} // namespace gemrow::test
