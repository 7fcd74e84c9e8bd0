// For Qt Test functions that need a file's mode to bind: run as root, the function, with its current data
// row, runs again in a child process without the capabilities that override file permissions.
#pragma once

#include "PermissionsChild.h"

#include <QTest>

#include <string>

namespace gemrow::test {

// Call first in such a test function: true when the caller is to return at once, the function having run in the
// child (its result now this one's) or been skipped; false when it goes on here.
inline bool RerunFunctionWherePermissionsBind()
{
    std::string thisCase = QTest::currentTestFunction();
    if (const char* row = QTest::currentDataTag())
        thisCase += std::string(":") + row;
    const PermissionsRerun rerun = RerunCaseWherePermissionsBind(thisCase, {thisCase});
    if (rerun.runHere)
        return false;
    if (!rerun.skipped.empty())
        QTest::qSkip(rerun.skipped.c_str(), __FILE__, __LINE__);
    else if (!rerun.failure.empty())
        QTest::qFail(rerun.failure.c_str(), __FILE__, __LINE__);
    return true;
}

} // namespace gemrow::test
