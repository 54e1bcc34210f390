#pragma once

#include <QFileDevice>
#include <QString>
#include <memory>

#include "export/OutputKind.h"

// A file that a program writes under a name a user gives. A regular file or a
// new name is written whole beside it, with the mode of the file it replaces
// (through a symbolic link to its target), and renamed over it only by Commit:
// a failed write leaves the name as it was and nothing beside it. Anything else
// (a device, a FIFO, a socket, a terminal, an open descriptor by its name) is
// written in place and is never replaced. "-" is standard output.
class COutputFile {
public:
    explicit COutputFile(const QString& name);
    ~COutputFile();
    COutputFile(const COutputFile&) = delete;
    COutputFile& operator=(const COutputFile&) = delete;

    bool Open();
    QIODevice& Device() { return *m_device; }
    // Makes the output final; false when anything could not be written.
    bool Commit();

    // For messages: the name as given, or "standard output" for "-".
    QString Name() const;
    // Why opening, writing or committing failed.
    QString ErrorString() const { return m_device->errorString(); }

private:
    QString m_name;
    OutputKind m_kind;
    std::unique_ptr<QFileDevice> m_device;
};
