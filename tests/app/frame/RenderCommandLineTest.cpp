/*
 * Checks ShellQuoted in two ways for each argument: against the exact text expected, and by
 * letting /bin/sh parse that text and print the argument back.
 */
#include "app/frame/RenderCommandLine.h"

#include <QProcess>
#include <gtest/gtest.h>

#include "tests/support/QStringPrinting.h"

namespace {

// What a POSIX shell makes of each quoted word is the argument itself.
TEST(RenderCommandLine, QuotesEveryArgumentThatAShellWouldChange)
{
    // Single quotes cannot hold a single quote, so it's closes them, adds \' and opens them again:
    // 'it'\''s'.
    const struct {
        QString argument;
        QString quoted;
    } cases[] = {
        {QStringLiteral("--scale"), QStringLiteral("--scale")},
        {QStringLiteral("/maps/harbour.txt"), QStringLiteral("/maps/harbour.txt")},
        {QStringLiteral("N38d42m0s,E150d1m27.5s"), QStringLiteral("N38d42m0s,E150d1m27.5s")},
        {QStringLiteral("my map.txt"), QStringLiteral("'my map.txt'")},
        {QStringLiteral("it's"), QStringLiteral("'it'\\''s'")},
        {QString(), QStringLiteral("''")},
        {QStringLiteral("$HOME`id`*?;&|<>(){}[]!#~\"\\\n\t"), QStringLiteral("'$HOME`id`*?;&|<>(){}[]!#~\"\\\n\t'")},
        {QStringLiteral("港.txt"), QStringLiteral("'港.txt'")},
    };
    for (const auto& c : cases) {
        // The shell prints nothing for an empty argument, quoted or not, so only this comparison
        // proves its '' is there.
        EXPECT_EQ(ShellQuoted(c.argument), c.quoted);
        QProcess shell;
        // %s adds no newline and leaves backslashes alone, so the output can equal the argument
        // exactly.
        shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("printf %s ") + c.quoted});
        ASSERT_TRUE(shell.waitForFinished(10000));
        EXPECT_EQ(QString::fromUtf8(shell.readAllStandardOutput()), c.argument);
    }
}

} // namespace
