// The recovery copy: while a design has unsaved changes, the window writes
// it every 30 s to a file of its own process in the recovery folder, and
// removes that file when the design is saved or closed on purpose. A copy
// whose process is gone (the program crashed, or the machine did) is what the
// next start offers to restore.
//
// Each running window holds a lock next to its copy, so that a second
// window started meanwhile does not take the first one's copy for a crash.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QLockFile>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace kordax::projektant {

struct RecoveredCopy {
    QString copyPath;   // the recovery file itself
    QString filePath;   // where the design was saved before, or empty
    QByteArray design;  // the design's JSON, as the engine writes it
};

class Recovery {
  public:
    // `folder` is created when needed.
    explicit Recovery(QString folder);
    ~Recovery();
    Recovery(const Recovery&) = delete;
    Recovery& operator=(const Recovery&) = delete;

    // The default folder: "recovery" in the application's local data folder.
    static QString DefaultFolder();

    // Writes this window's copy (temporary file, then rename). False, and
    // the old copy kept, when it cannot be written (a full disk).
    bool Write(const QByteArray& design, const QString& filePath);
    // Removes this window's copy (the design was saved or closed on purpose).
    void Discard();
    QString CopyPath() const;

    // Copies left by windows that are no longer running, newest first. A copy
    // that cannot be read is left out (and left on disk).
    std::vector<RecoveredCopy> Orphans() const;
    // Removes an orphan once it has been restored or declined.
    static void Remove(const RecoveredCopy& copy);

  private:
    bool Lock();

    QDir folder_;
    QString name_;  // "copy-<pid>"
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace kordax::projektant
