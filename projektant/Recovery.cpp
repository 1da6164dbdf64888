#include "projektant/Recovery.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace kordax::projektant {

namespace {

// The copy is a small envelope around the design, so that the restored
// design still knows the file it belongs to.
constexpr char kTag[] = "kordax-projektant-recovery";

}  // namespace

Recovery::Recovery(QString folder) : folder_(std::move(folder)) {
    // A copy left by an earlier process of the same id (after a restart) is
    // an orphan to offer, never a file to overwrite.
    const QString base = QStringLiteral("copy-%1").arg(QCoreApplication::applicationPid());
    name_ = base;
    for (int n = 1; folder_.exists(name_ + QStringLiteral(".json")); ++n)
        name_ = base + QStringLiteral("-%1").arg(n);
}

Recovery::~Recovery() = default;

QString Recovery::DefaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/recovery");
}

QString Recovery::CopyPath() const {
    return folder_.filePath(name_ + QStringLiteral(".json"));
}

bool Recovery::Lock() {
    if (lock_) return true;
    if (!folder_.mkpath(QStringLiteral("."))) return false;
    auto lock = std::make_unique<QLockFile>(folder_.filePath(name_ + QStringLiteral(".lock")));
    lock->setStaleLockTime(0);  // only a lock whose process is gone is stale
    if (!lock->tryLock(0)) return false;
    lock_ = std::move(lock);
    return true;
}

bool Recovery::Write(const QByteArray& design, const QString& filePath) {
    if (!Lock()) return false;
    QJsonParseError error{};
    const QJsonDocument designDoc = QJsonDocument::fromJson(design, &error);
    if (error.error != QJsonParseError::NoError || !designDoc.isObject()) return false;
    QJsonObject envelope;
    envelope[QLatin1String(kTag)] = 1;
    envelope[QLatin1String("file")] = filePath;
    envelope[QLatin1String("design")] = designDoc.object();
    QSaveFile file(CopyPath());
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = QJsonDocument(envelope).toJson();
    return file.write(bytes) == bytes.size() && file.commit();
}

void Recovery::Discard() {
    QFile::remove(CopyPath());
}

std::vector<RecoveredCopy> Recovery::Orphans() const {
    std::vector<std::pair<QDateTime, RecoveredCopy>> found;
    const QFileInfoList copies =
        folder_.entryInfoList({QStringLiteral("copy-*.json")}, QDir::Files);
    for (const QFileInfo& info : copies) {
        if (info.fileName() == name_ + QStringLiteral(".json")) continue;
        // A copy whose lock someone still holds belongs to a running window.
        QLockFile lock(folder_.filePath(info.completeBaseName() + QStringLiteral(".lock")));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0)) continue;
        lock.unlock();
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
        const QJsonObject envelope = doc.object();
        if (envelope.value(QLatin1String(kTag)).toInt() != 1 ||
            !envelope.value(QLatin1String("design")).isObject())
            continue;
        found.push_back(
            {info.lastModified(),
             {info.filePath(), envelope.value(QLatin1String("file")).toString(),
              QJsonDocument(envelope.value(QLatin1String("design")).toObject()).toJson()}});
    }
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<RecoveredCopy> result;
    for (auto& [time, copy] : found) result.push_back(std::move(copy));
    return result;
}

void Recovery::Remove(const RecoveredCopy& copy) {
    QFile::remove(copy.copyPath);
    QFileInfo info(copy.copyPath);
    QFile::remove(info.dir().filePath(info.completeBaseName() + QStringLiteral(".lock")));
}

}  // namespace kordax::projektant
