#pragma once

#include <QFileDevice>
#include <QString>
#include <memory>

// Where the tool writes: the file named on the command line, which appears only
// once everything has been written to it (a failed run leaves no partial file
// and an existing file untouched), or standard output.
class OutputTarget {
public:
    // An empty path means standard output.
    explicit OutputTarget(const QString& path);
    ~OutputTarget();

    bool Open();
    QIODevice& Device() { return *m_device; }
    // Makes the output final; false when anything could not be written.
    bool Commit();

    // For messages: the file name, or "standard output".
    QString Name() const;
    QString ErrorString() const { return m_device->errorString(); }

private:
    QString m_path;
    std::unique_ptr<QFileDevice> m_device;
};
