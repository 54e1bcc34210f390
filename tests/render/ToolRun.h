/*
 * Runs the DALTRIX_RENDER executable to its end and hands a test its exit code and captured
 * output.
 */
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

// One run of daltrix-render: its exit status and what it wrote.
struct ToolRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

inline ToolRun RunTool(const QStringList& arguments, const QString& standardOutputFile = {})
{
    QProcess process;
    if (!standardOutputFile.isEmpty())
        process.setStandardOutputFile(standardOutputFile);
    process.start(QStringLiteral(DALTRIX_RENDER), arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << arguments.join(' ').toStdString();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    // With standardOutputFile set, QProcess sends stdout straight to that file, so out comes back
    // empty; err is captured either way.
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}
