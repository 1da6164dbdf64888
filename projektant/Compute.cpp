#include "projektant/Compute.h"

#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>
#include <exception>

#include "design/response.h"

namespace kordax::projektant {

Compute::Compute(QObject* parent) : QObject(parent) {
    connect(&watcher_, &QFutureWatcher<Curves>::finished, this, [this] {
        const Curves curves = watcher_.result();
        if (pending_) Start();  // newer edits came meanwhile: they come first
        emit Ready(curves);
    });
}

Compute::~Compute() {
    pending_.reset();
    watcher_.waitForFinished();
}

void Compute::Request(const design::Design& design) {
    pending_ = design;
    // Edits of one event loop turn (a paste, an undo of many) are one request.
    if (!queued_ && !watcher_.isRunning()) {
        queued_ = true;
        QTimer::singleShot(0, this, [this] {
            queued_ = false;
            if (!watcher_.isRunning()) Start();
        });
    }
}

bool Compute::Busy() const {
    return queued_ || watcher_.isRunning() || pending_.has_value();
}

void Compute::Start() {
    if (!pending_) return;
    design::Design design = std::move(*pending_);
    pending_.reset();
    watcher_.setFuture(QtConcurrent::run([design = std::move(design)] { return Run(design); }));
}

}  // namespace kordax::projektant
