#pragma once

#include <QDeadlineTimer>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <string_view>

#include "tests/support/QStringPrinting.h"

// How long a wait lasts before it fails: far beyond what anything the tests
// wait for takes, so that a loaded machine fails no test.
constexpr int kWaitMilliseconds = 20000;

// How long a wait handles events before it looks again.
constexpr int kWaitPollMilliseconds = 10;

// Handles events until observe() gives the expected value, for at most
// kWaitMilliseconds. The result goes into EXPECT_TRUE, or ASSERT_TRUE where the
// test cannot go on without the value; when the time passed first, the failure
// names what was waited for, the value waited for and the value seen last.
template <class Expected, class Observe>
[[nodiscard]] testing::AssertionResult WaitUntil(std::string_view what, const Expected& expected, Observe&& observe)
{
    const QDeadlineTimer deadline(kWaitMilliseconds);
    for (;;) {
        const auto seen = observe();
        if (seen == expected)
            return testing::AssertionSuccess();
        if (deadline.hasExpired())
            return testing::AssertionFailure()
                << "waited " << kWaitMilliseconds << " ms for " << what << " to be " << testing::PrintToString(expected)
                << "; it was " << testing::PrintToString(seen) << " last";
        QTest::qWait(static_cast<int>(std::min<qint64>(kWaitPollMilliseconds, deadline.remainingTime())));
    }
}
