#include "projektant/MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDragEnterEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include <chrono>
#include <cmath>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>

#include "design/files.h"
#include "projektant/AnalysisPanel.h"
#include "projektant/Compute.h"
#include "projektant/DesignAccess.h"
#include "projektant/Document.h"
#include "projektant/DriverEditor.h"
#include "projektant/EngineText.h"
#include "projektant/HandOff.h"
#include "projektant/Language.h"
#include "projektant/NumberBox.h"
#include "projektant/Optimiser.h"
#include "projektant/PartsTable.h"
#include "projektant/Plot.h"
#include "projektant/Recovery.h"
#include "projektant/SchematicView.h"
#include "projektant/SpreadWorker.h"
#include "projektant/WayEditor.h"

namespace kordax::projektant {

namespace {

constexpr char kRecentKey[] = "recentFiles";

// Way colours that stay apart for the colour-blind (Okabe–Ito), the sum in black.
const QColor kWayColors[] = {QColor(0, 114, 178), QColor(0, 158, 115), QColor(213, 94, 0)};
const QColor kSumColor(0, 0, 0);

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128}) {
        QImageReader reader(QStringLiteral(":/icons/projektant-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

// Runs `work` on a worker thread while the window goes on drawing; after a
// moment a box shows that it works and offers to cancel. nullopt when the
// user cancelled (the work's result is then dropped when it comes).
template <class F>
std::optional<std::invoke_result_t<F>> OffThread(QWidget* parent, const QString& label, F work) {
    Background<std::invoke_result_t<F>> task(std::move(work));
    const QFuture<void>& future = task.Future();
    if (!future.isFinished()) {
        QFutureWatcher<void> watcher;
        QEventLoop loop;
        QProgressDialog box(label, MainWindow::tr("Cancel"), 0, 0, parent);
        box.setWindowModality(Qt::WindowModal);
        box.setMinimumDuration(300);
        box.setAutoClose(false);
        box.setAutoReset(false);
        QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
        QObject::connect(&box, &QProgressDialog::canceled, &loop, &QEventLoop::quit);
        watcher.setFuture(future);
        if (!future.isFinished()) loop.exec();
        if (!future.isFinished()) return std::nullopt;
    }
    return task.Take();
}

// An undo or redo action's text as the stack's own actions give it: the
// prefix, then the step's name.
QString StepName(const QString& prefix, const QString& step) {
    return step.isEmpty() ? prefix : prefix + QLatin1Char(' ') + step;
}

// The keys of undo and redo, which mean the design's undo wherever the focus is.
bool IsUndoKey(const QKeyEvent* key) {
    return key->matches(QKeySequence::Undo);
}
bool IsRedoKey(const QKeyEvent* key) {
    const QKeyCombination k = key->keyCombination();
    return key->matches(QKeySequence::Redo) || k == QKeyCombination(Qt::CTRL, Qt::Key_Y) ||
           k == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z);
}

// What the copied and exported parts list computes off the window's thread
// for the parts' stress: at the amplifier of the figures shown, the files
// read through the computation's cache, so the list has what the table has.
std::function<PartsStress(const design::Design&)> PartsWork(const Compute& compute) {
    return [read = compute.MeasurementReader(), amplifier = compute.CurrentAmplifier()](
               const design::Design& d) { return Compute::StressOf(d, read, amplifier); };
}

}  // namespace

MainWindow::MainWindow(const QString& recoveryFolder, QWidget* parent)
    : QMainWindow(parent),
      document_(new Document(this)),
      compute_(new Compute(this)),
      spread_(new SpreadWorker(compute_->MeasurementReader(), this)),
      recovery_(
          new Recovery(recoveryFolder.isEmpty() ? Recovery::DefaultFolder() : recoveryFolder)),
      recoveryTimer_(new QTimer(this)) {
    setObjectName(QStringLiteral("projektant"));
    // Numbers with a decimal point in either language and whatever the
    // system's locale: as the parts table, the plots, the engine's messages,
    // the design files and kordax-calc write them, so that one copied from
    // any of them reads the same in a field. The fields inherit it.
    QLocale numbers = QLocale::c();
    numbers.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    setLocale(numbers);
    setWindowIcon(ProgramIcon());
    setAcceptDrops(true);
    BuildCentral();
    for (Plot* plot : {magnitude_, phase_, groupDelay_, impedance_}) plot->WaitForWindow();
    BuildMenus();
    Retranslate();

    connect(document_, &Document::Changed, this, [this] {
        ShowDesign();
        RequestCurves();
        UpdateSpread();  // a band of the design before is never shown
    });
    connect(document_, &Document::StateChanged, this, [this] {
        UpdateTitle();
        // Back at the saved state (an undo, a save): no work to recover.
        if (!document_->IsModified()) recovery_->Discard();
    });
    connect(compute_, &Compute::Ready, this, &MainWindow::ShowCurves);
    compute_->SetAmplifier(analysis_->CurrentAmplifier());
    connect(analysis_, &AnalysisPanel::AmplifierChanged, this, [this] {
        // The figures of the amplifier before go at once.
        compute_->SetAmplifier(analysis_->CurrentAmplifier());
        stress_shown_.clear();
        stress_error_.clear();
        for (std::size_t i = 0; i < parts_.size(); ++i) ShowStress(i);
        RequestCurves();
    });
    connect(analysis_, &AnalysisPanel::SpreadChanged, this, &MainWindow::UpdateSpread);
    connect(analysis_, &AnalysisPanel::CancelRequested, this, [this] {
        analysis_->SetSpreadOn(false);  // stops it; the next change starts none
        spread_->Cancel();
        analysis_->ShowStopped(tr("Cancelled"));
    });
    connect(spread_, &SpreadWorker::Progress, analysis_, &AnalysisPanel::ShowProgress);
    connect(spread_, &SpreadWorker::Ready, this, &MainWindow::ShowSpread);
    connect(spread_, &SpreadWorker::Failed, this, [this](const QString& why) {
        ClearSpread();
        analysis_->ShowStopped(tr("No spread: %1").arg(EngineText(why)));
    });

    recoveryTimer_->setInterval(kRecoveryIntervalMs);
    connect(recoveryTimer_, &QTimer::timeout, this, &MainWindow::WriteRecoveryCopy);
    recoveryTimer_->start();

    UpdateTitle();  // Retranslate() has shown the design
    RequestCurves();
    // No larger than the screen's free area, with room for the window
    // manager's frame: a window hanging off the screen is drawn in vain.
    resize(QSize(1280, 820).boundedTo(screen()->availableGeometry().size() - QSize(16, 48)));
}

void MainWindow::setVisible(bool visible) {
    // The first frame shows the design as it is, every plot with its curves:
    // the window waits for the worker's first ones (a few milliseconds)
    // before it and its plots are shown, so that each plot is laid out once,
    // for its size and its curves. A slow design shows the window,
    // computing, after a second.
    if (visible && !shown_) {
        shown_ = true;
        bool taken = false;
        bool waited = false;  // the second is over
        if (start_curves_.valid()) {
            if (start_curves_.wait_for(std::chrono::seconds(1)) == std::future_status::ready)
                taken = compute_->Accept(document_->Model(), {}, {}, start_curves_.get());
            else
                waited = true;
            start_curves_ = {};
        }
        if (waited)
            compute_->StartNow();
        else if (!taken)
            compute_->WaitForCurves(1000);
    }
    QMainWindow::setVisible(visible);
    // The window system shows the window now (a round trip through the
    // window manager, which maps its frame): the plots are laid out for
    // their sizes meanwhile, before the window's first frame is asked for.
    if (visible)
        for (Plot* plot : {magnitude_, phase_, groupDelay_, impedance_}) plot->LayOutForWindow();
}

MainWindow::~MainWindow() {
    // The document and the worker go after this window's widgets: nothing
    // they report on the way out may reach them.
    document_->disconnect(this);
    compute_->disconnect(this);
    spread_->disconnect(this);
    spread_->disconnect(analysis_);
    delete recovery_;
}

void MainWindow::BuildCentral() {
    // The choices that hold for the whole design, at the top.
    auto* settings = new QWidget;
    auto* grid = new QGridLayout(settings);
    grid->setContentsMargins(0, 0, 0, 0);
    waysLabel_ = new QLabel;
    ways_ = new QSpinBox;
    ways_->setObjectName(QStringLiteral("ways"));
    ways_->setRange(1, 3);
    waysLabel_->setBuddy(ways_);
    partsChoiceLabel_ = new QLabel;
    partsChoice_ = new QComboBox;
    partsChoice_->setObjectName(QStringLiteral("partsChoice"));
    partsChoice_->addItems({QString(), QString(), QString()});
    partsChoiceLabel_->setBuddy(partsChoice_);
    seriesLabel_ = new QLabel;
    series_ = new QComboBox;
    series_->setObjectName(QStringLiteral("series"));
    for (design::ESeries e : SeriesChoices())
        series_->addItem(QString::fromLatin1(design::Name(e)));
    seriesLabel_->setBuddy(series_);
    wireLabel_ = new QLabel;
    wire_ = new NumberBox;
    wire_->setObjectName(QStringLiteral("wire"));
    wire_->setRange(WireRange().min, WireRange().max);
    wire_->setDecimals(2);
    wire_->setSingleStep(0.05);
    wire_->setSuffix(QStringLiteral(" mm"));
    wireLabel_->setBuddy(wire_);
    grid->addWidget(waysLabel_, 0, 0);
    grid->addWidget(ways_, 0, 1);
    grid->addWidget(seriesLabel_, 0, 2, Qt::AlignRight);
    grid->addWidget(series_, 0, 3);
    grid->addWidget(wireLabel_, 0, 4, Qt::AlignRight);
    grid->addWidget(wire_, 0, 5);
    grid->addWidget(partsChoiceLabel_, 1, 0);
    grid->addWidget(partsChoice_, 1, 1, 1, 5);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(4, 1);

    tabs_ = new QTabWidget;
    tabs_->setDocumentMode(true);
    // A way's page is built when it is first shown: at start only the
    // first way's is, which shortens the time to the first frame.
    editors_.assign(3, nullptr);
    drivers_.assign(3, nullptr);
    parts_.assign(3, nullptr);
    schematics_.assign(3, nullptr);
    for (int i = 0; i < 3; ++i) {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        tabs_->addTab(page, QString());
    }
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int i) {
        if (i >= 0 && i < document_->WayCount() && !editors_[static_cast<std::size_t>(i)]) {
            showing_ = true;
            BuildWay(i);
            showing_ = false;
        }
    });

    problem_ = new QLabel;
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("QLabel { color: #b00020; }"));
    problem_->hide();
    busy_ = new QWidget;
    auto* busyRow = new QHBoxLayout(busy_);
    busyRow->setContentsMargins(0, 0, 0, 0);
    auto* busyText = new QLabel;
    busyText->setObjectName(QStringLiteral("busyText"));
    auto* cancel = new QPushButton;
    cancel->setObjectName(QStringLiteral("cancelComputation"));
    busyRow->addWidget(busyText);
    busyRow->addWidget(cancel);
    statusBar()->addPermanentWidget(busy_);
    busy_->hide();
    connect(cancel, &QPushButton::clicked, this, &MainWindow::CancelComputation);
    busyTimer_ = new QTimer(this);
    busyTimer_->setSingleShot(true);
    busyTimer_->setInterval(500);
    connect(busyTimer_, &QTimer::timeout, this, [this] { busy_->setVisible(compute_->Busy()); });

    sumWarning_ = new QLabel;
    sumWarning_->setObjectName(QStringLiteral("sumWarning"));
    sumWarning_->setWordWrap(true);
    sumWarning_->hide();

    // The amplifier and the tolerances under the ways, in a pane of their
    // own that scrolls: a low window keeps its height for the ways.
    analysis_ = new AnalysisPanel;
    auto* analysisScroll = new QScrollArea;
    analysisScroll->setObjectName(QStringLiteral("analysisScroll"));
    analysisScroll->setWidget(analysis_);
    analysisScroll->setWidgetResizable(true);
    analysisScroll->setFrameShape(QFrame::NoFrame);
    analysisScroll->setMinimumHeight(48);
    auto* waysAndAnalysis = new QSplitter(Qt::Vertical);
    waysAndAnalysis->addWidget(tabs_);
    waysAndAnalysis->addWidget(analysisScroll);
    waysAndAnalysis->setStretchFactor(0, 1);
    waysAndAnalysis->setStretchFactor(1, 0);
    waysAndAnalysis->setChildrenCollapsible(false);

    auto* left = new QWidget;
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->addWidget(settings);
    leftColumn->addWidget(waysAndAnalysis, 1);
    leftColumn->addWidget(problem_);

    magnitude_ = new Plot(QString(), QString(), QStringLiteral("dB"));
    magnitude_->SetDefaultYRange(-40, 10, 10);
    magnitude_->SetFollow(Plot::Follow::Top, 50);
    phase_ = new Plot(QString(), QString(), QStringLiteral("°"));
    phase_->SetDefaultYRange(-180, 180, 90);
    phase_->SetWrap(360);
    groupDelay_ = new Plot(QString(), QString(), QStringLiteral("ms"));
    groupDelay_->SetDefaultYRange(0, 2, 0.5);
    groupDelay_->SetFollow(Plot::Follow::BothSigns);
    impedance_ = new Plot(QString(), QString(), QStringLiteral("Ω"));
    impedance_->SetDefaultYRange(0, 40, 10);
    impedance_->SetFollow(Plot::Follow::FromZero);
    auto* lower = new QSplitter(Qt::Horizontal);
    lower->addWidget(phase_);
    lower->addWidget(groupDelay_);
    lower->addWidget(impedance_);
    auto* response = new QWidget;
    auto* responseColumn = new QVBoxLayout(response);
    responseColumn->setContentsMargins(0, 0, 0, 0);
    responseColumn->addWidget(magnitude_, 1);
    responseColumn->addWidget(sumWarning_);
    auto* plots = new QSplitter(Qt::Vertical);
    plots->addWidget(response);
    plots->addWidget(lower);
    plots->setStretchFactor(0, 3);
    plots->setStretchFactor(1, 2);

    plotTabs_ = new QTabWidget;
    plotTabs_->setObjectName(QStringLiteral("plotTabs"));
    plotTabs_->setDocumentMode(true);
    plotTabs_->addTab(plots, QString());
    // The boxed drivers' own plots, on a tab of their own: built when it is
    // first shown (or asked for) and filled while it is shown.
    boxPage_ = new QWidget;
    plotTabs_->addTab(boxPage_, QString());
    connect(plotTabs_, &QTabWidget::currentChanged, this, [this](int i) {
        if (plotTabs_->widget(i) == boxPage_) EnsureBoxes();
    });

    auto* split = new QSplitter(Qt::Horizontal);
    split->addWidget(left);
    split->addWidget(plotTabs_);
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 3);
    split->setSizes({500, 780});
    setCentralWidget(split);

    connect(ways_, &QSpinBox::valueChanged, this, [this](int n) {
        if (showing_) return;
        const QString moved = document_->SetWayCount(n, tr("Number of ways"));
        if (!moved.isEmpty()) statusBar()->showMessage(moved, 8000);
    });
    connect(partsChoice_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!showing_ && index >= 0) document_->SetPartsChoice(index, tr("Parts in the response"));
    });
    connect(series_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!showing_ && index >= 0) document_->SetSeries(index, tr("E-series"));
    });
    connect(wire_, &QDoubleSpinBox::valueChanged, this, [this](double mm) {
        if (!showing_) document_->SetWire(mm, tr("Coil wire"));
    });
}

void MainWindow::EnsureBoxes() {
    if (!boxLevel_) BuildBoxes();
    if (boxesStale_) FillBoxes();
}

void MainWindow::BuildBoxes() {
    boxLevel_ = new Plot(QString(), QString(), QStringLiteral("dB"));
    boxLevel_->SetDefaultYRange(50, 110, 10);
    boxLevel_->SetFollow(Plot::Follow::Top, 50);
    excursion_ = new Plot(QString(), QString(), QStringLiteral("mm"));
    excursion_->SetDefaultYRange(0, 5, 1);
    excursion_->SetFollow(Plot::Follow::FromZero);
    portVelocity_ = new Plot(QString(), QString(), QStringLiteral("m/s"));
    portVelocity_->SetDefaultYRange(0, 20, 5);
    portVelocity_->SetFollow(Plot::Follow::FromZero);
    boxImpedance_ = new Plot(QString(), QString(), QStringLiteral("Ω"));
    boxImpedance_->SetDefaultYRange(0, 40, 10);
    boxImpedance_->SetFollow(Plot::Follow::FromZero);
    auto* boxGrid = new QGridLayout(boxPage_);
    boxGrid->setContentsMargins(0, 0, 0, 0);
    auto* drive = new QHBoxLayout;
    driveLabel_ = new QLabel;
    volts_ = new NumberBox;
    volts_->setObjectName(QStringLiteral("driveVolts"));
    // Wide: the engine names a drive beyond its range; nothing is clamped.
    volts_->setRange(0, 1e5);
    volts_->setDecimals(2);
    volts_->setSuffix(QStringLiteral(" V"));
    volts_->setValue(compute_->Drive().volts);
    volts_->setKeyboardTracking(true);
    driveLabel_->setBuddy(volts_);
    metres_ = new NumberBox;
    metres_->setObjectName(QStringLiteral("driveMetres"));
    metres_->setRange(0, 1e4);
    metres_->setDecimals(2);
    metres_->setSuffix(QStringLiteral(" m"));
    metres_->setValue(compute_->Drive().metres);
    space_ = new QComboBox;
    space_->setObjectName(QStringLiteral("driveSpace"));
    space_->addItems({QString(), QString()});
    space_->setCurrentIndex(compute_->Drive().half_space ? 0 : 1);
    drive->addWidget(driveLabel_);
    drive->addWidget(volts_);
    drive->addWidget(metres_);
    drive->addWidget(space_);
    driveMessage_ = new QLabel;
    driveMessage_->setObjectName(QStringLiteral("driveMessage"));
    driveMessage_->setWordWrap(true);
    driveMessage_->setStyleSheet(QStringLiteral("QLabel { color: #b00020; }"));
    driveMessage_->hide();
    // Why the plots are empty, when they are.
    boxNote_ = new QLabel;
    boxNote_->setObjectName(QStringLiteral("boxNote"));
    boxNote_->setWordWrap(true);
    boxNote_->hide();
    drive->addWidget(boxNote_, 1);
    boxGrid->addLayout(drive, 0, 0, 1, 2);
    boxGrid->addWidget(driveMessage_, 1, 0, 1, 2);
    boxGrid->addWidget(boxLevel_, 2, 0);
    boxGrid->addWidget(excursion_, 2, 1);
    boxGrid->addWidget(portVelocity_, 3, 0);
    boxGrid->addWidget(boxImpedance_, 3, 1);
    boxGrid->setRowStretch(2, 1);
    boxGrid->setRowStretch(3, 1);
    const auto driveChanged = [this] {
        compute_->SetDrive({volts_->value(), metres_->value(), space_->currentIndex() == 0});
        RequestCurves();
    };
    connect(volts_, &QDoubleSpinBox::valueChanged, this, driveChanged);
    connect(metres_, &QDoubleSpinBox::valueChanged, this, driveChanged);
    connect(space_, &QComboBox::currentIndexChanged, this, driveChanged);
    RetranslateBoxes();
    boxesStale_ = true;
}

void MainWindow::BuildWay(int i) {
    const auto index = static_cast<std::size_t>(i);
    if (editors_[index]) return;
    // The settings scroll when the window is low; the parts stay in view.
    auto* editor = new WayEditor(i);
    auto* table = new PartsTable;
    editors_[index] = editor;
    parts_[index] = table;
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("waySettings"));
    scroll->setAccessibleName(tr("Settings of this way"));
    scroll->setWidget(editor);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Beside the parts, their schematic.
    auto* schematic = new SchematicView;
    schematic->setObjectName(QStringLiteral("schematic%1").arg(i));
    schematics_[index] = schematic;
    auto* drawing = new QScrollArea;
    drawing->setObjectName(QStringLiteral("wayDrawing"));
    drawing->setAccessibleName(tr("Schematic of this way"));
    drawing->setWidget(schematic);
    drawing->setWidgetResizable(true);
    drawing->setFrameShape(QFrame::NoFrame);
    auto* below = new QSplitter(Qt::Horizontal);
    below->addWidget(table);
    below->addWidget(drawing);
    below->setStretchFactor(0, 1);
    below->setStretchFactor(1, 1);
    below->setChildrenCollapsible(false);
    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(scroll);
    split->addWidget(below);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    split->setChildrenCollapsible(false);
    tabs_->widget(i)->layout()->addWidget(split);
    connect(editor, &WayEditor::Edited, this, [this, i](const WayEdit& edit) {
        if (!showing_) document_->EditWay(i, edit);
    });
    connect(table, &PartsTable::ToleranceEdited, this,
            [this, i](const QString& part, const QString& text) { EditTolerance(i, part, text); });
    connect(table, &PartsTable::OwnPartEdited, this,
            [this, i](const QString& part, const QString& text) {
                QString error;
                if (document_->SetOwnPart(i, part, text, &error)) return;
                statusBar()->showMessage(tr("%1: %2").arg(part, EngineText(error)), 8000);
                // The cell goes back to what the design holds.
                const auto index = static_cast<std::size_t>(i);
                if (index < parts_shown_.size()) parts_[index]->Show(parts_shown_[index]);
            });
    connect(editor, &WayEditor::FileRequested, this,
            [this, i](design::MeasurementKind kind, const QString& path) {
                UseMeasurement(i, kind, path);
            });
    if (i < document_->WayCount()) {
        editor->Show(document_->Model(), i, document_->Chosen(i));
        if (index < warnings_shown_.size()) editor->ShowWarning(EngineText(warnings_shown_[index]));
        ShowDriver(i);
        if (index < parts_shown_.size()) table->Show(parts_shown_[index]);
        ShowStress(index);
        ShowTolerances(index);
        table->ShowCorners(index < std::size_t(corners_shown_.size())
                               ? corners_shown_[qsizetype(index)]
                               : QString());
    }
}

void MainWindow::BuildDriver(int i) {
    const auto index = static_cast<std::size_t>(i);
    if (drivers_[index]) return;
    BuildWay(i);
    auto* driver = new DriverEditor;
    driver->setObjectName(QStringLiteral("driverEditor%1").arg(i));
    drivers_[index] = driver;
    editors_[index]->AddBelowLoad(driver);
    connect(driver, &DriverEditor::Edited, this, [this, i](const DriverEdit& edit) {
        if (!showing_) ApplyDriverEdit(*document_, i, edit);
    });
    if (i < document_->WayCount()) {
        const bool wasShowing = showing_;
        showing_ = true;
        ShowDriver(i);
        showing_ = wasShowing;
        if (index < drivers_shown_.size()) driver->ShowReport(drivers_shown_[index]);
    } else {
        driver->hide();
    }
}

void MainWindow::ShowDriver(int i) {
    const auto index = static_cast<std::size_t>(i);
    if (!editors_[index]) return;  // the way's page is built when first shown
    const design::Way& way = document_->Model().ways[index];
    const bool used = way.load.kind == design::LoadKind::Driver;
    // The driver's editor is built when the way's load is first a driver
    // (or it is asked for).
    if (!drivers_[index]) {
        if (used) BuildDriver(i);
        return;
    }
    drivers_[index]->setVisible(used);
    drivers_[index]->Show(document_->Model(), i);
}

DriverEditor& MainWindow::Driver(int i) {
    BuildDriver(i);
    return *drivers_.at(static_cast<std::size_t>(i));
}

WayEditor& MainWindow::Way(int i) {
    BuildWay(i);
    return *editors_.at(static_cast<std::size_t>(i));
}

PartsTable& MainWindow::Parts(int i) {
    BuildWay(i);
    return *parts_.at(static_cast<std::size_t>(i));
}

SchematicView& MainWindow::Schematic(int i) {
    BuildWay(i);
    return *schematics_.at(static_cast<std::size_t>(i));
}

Optimiser& MainWindow::Optimising() {
    if (!optimiser_) optimiser_ = new Optimiser(this);
    return *optimiser_;
}

void MainWindow::OptimiseDesign() {
    Optimiser& optimiser = Optimising();
    if (optimiser.Busy()) return;
    if (const QString problem = Problem(); !problem.isEmpty()) {
        QMessageBox::warning(this, tr("Optimise"), problem);
        return;
    }
    const design::Design before = document_->Model();
    auto* dialog =
        new QProgressDialog(tr("Optimising the part values…"), tr("Cancel"), 0, 100, this);
    dialog->setObjectName(QStringLiteral("optimiseProgress"));
    dialog->setWindowTitle(tr("Optimise"));
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setMinimumDuration(0);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    connect(&optimiser, &Optimiser::Progress, dialog, &QProgressDialog::setValue);
    connect(dialog, &QProgressDialog::canceled, &optimiser, &Optimiser::Cancel);
    const auto done = [dialog] {
        dialog->close();
        dialog->deleteLater();
    };
    connect(&optimiser, &Optimiser::Finished, dialog,
            [this, before, done](const design::OptimiseResult& r) {
                done();
                // The dialog is modal; a design changed all the same (a file
                // opened from elsewhere) keeps the change.
                if (!(document_->Model() == before)) {
                    statusBar()->showMessage(
                        tr("The design changed while it was optimised; the result is not used"));
                    return;
                }
                document_->Apply(r.rounded, tr("Optimise"));
                statusBar()->showMessage(
                    tr("Optimised: level error %1 dB rms before, %2 dB rms after rounding")
                        .arg(r.start.rms_db, 0, 'f', 2)
                        .arg(r.after_rounding.rms_db, 0, 'f', 2));
            });
    connect(&optimiser, &Optimiser::Cancelled, dialog, [this, done] {
        done();
        statusBar()->showMessage(tr("Optimising cancelled; the design is as it was"));
    });
    connect(&optimiser, &Optimiser::Failed, dialog, [this, done](const QString& error) {
        done();
        QMessageBox::warning(this, tr("Optimise"), EngineText(error));
    });
    optimiser.Start(before);
}

void MainWindow::BuildMenus() {
    QMenu* file = menuBar()->addMenu(QString());
    file->setObjectName(QStringLiteral("fileMenu"));
    auto add = [this](QMenu* menu, const char* name, QKeySequence keys, auto slot) {
        QAction* action = menu->addAction(QString());
        action->setObjectName(QString::fromLatin1(name));
        if (!keys.isEmpty()) action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add(file, "newAction", QKeySequence::New, [this] {
        if (MaybeKeepChanges()) NewDesign();
    });
    add(file, "openAction", QKeySequence::Open, [this] { OpenDialog(); });
    recentMenu_ = file->addMenu(QString());
    connect(recentMenu_, &QMenu::aboutToShow, this, &MainWindow::FillRecentMenu);
    file->addSeparator();
    add(file, "saveAction", QKeySequence::Save, [this] { Save(); });
    // Ctrl+Shift+S, which a platform without a Save As key of its own lacks.
    add(file, "saveAsAction",
        QKeySequence(QKeySequence::SaveAs).isEmpty()
            ? QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)
            : QKeySequence(QKeySequence::SaveAs),
        [this] { SaveAsDialog(); });
    file->addSeparator();
    add(file, "exportMagnitudeAction", {}, [this] { ExportPlot(magnitude_); });
    add(file, "exportPhaseAction", {}, [this] { ExportPlot(&PhasePlot()); });
    add(file, "exportGroupDelayAction", {}, [this] { ExportPlot(&GroupDelayPlot()); });
    add(file, "exportImpedanceAction", {}, [this] { ExportPlot(&ImpedancePlot()); });
    QMenu* exportBox = file->addMenu(QString());
    exportBox->setObjectName(QStringLiteral("exportBoxMenu"));
    add(exportBox, "exportBoxLevelAction", {}, [this] { ExportPlot(&BoxLevelPlot()); });
    add(exportBox, "exportExcursionAction", {}, [this] { ExportPlot(&ExcursionPlot()); });
    add(exportBox, "exportPortVelocityAction", {}, [this] { ExportPlot(&PortVelocityPlot()); });
    add(exportBox, "exportBoxImpedanceAction", {}, [this] { ExportPlot(&BoxImpedancePlot()); });
    add(file, "exportPartsAction", {}, [this] { ExportCsv(); });
    add(file, "exportSchematicAction", {}, [this] { ExportSchematic(); });
    file->addSeparator();
    add(file, "quitAction", QKeySequence::Quit, [this] { close(); });

    QMenu* edit = menuBar()->addMenu(QString());
    edit->setObjectName(QStringLiteral("editMenu"));
    // Their own actions, not the stack's: those keep the prefix of the
    // language they were made in.
    QUndoStack& stack = document_->Undo();
    undoAction_ = new QAction(this);
    undoAction_->setObjectName(QStringLiteral("undoAction"));
    undoAction_->setShortcut(QKeySequence::Undo);
    connect(undoAction_, &QAction::triggered, &stack, &QUndoStack::undo);
    redoAction_ = new QAction(this);
    redoAction_->setObjectName(QStringLiteral("redoAction"));
    connect(redoAction_, &QAction::triggered, &stack, &QUndoStack::redo);
    connect(&stack, &QUndoStack::canUndoChanged, undoAction_, &QAction::setEnabled);
    connect(&stack, &QUndoStack::canRedoChanged, redoAction_, &QAction::setEnabled);
    // Each named by its own action (which outlives the window's destructor,
    // where the stack goes).
    connect(&stack, &QUndoStack::undoTextChanged, undoAction_,
            [action = undoAction_](auto& step) { action->setText(StepName(tr("&Undo"), step)); });
    connect(&stack, &QUndoStack::redoTextChanged, redoAction_,
            [action = redoAction_](auto& step) { action->setText(StepName(tr("&Redo"), step)); });
    undoAction_->setEnabled(stack.canUndo());
    redoAction_->setEnabled(stack.canRedo());
    // Ctrl+Y and Ctrl+Shift+Z both, whichever the platform's is.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence& k :
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)})
        if (!redoKeys.contains(k)) redoKeys << k;
    redoAction_->setShortcuts(redoKeys);
    // A field's own text undo would take these keys first.
    qApp->installEventFilter(this);
    edit->addAction(undoAction_);
    edit->addAction(redoAction_);
    edit->addSeparator();
    add(edit, "copyPartsAction", QKeySequence::Copy, [this] { CopyParts(); });
    edit->addSeparator();
    add(edit, "optimiseAction", {}, [this] { OptimiseDesign(); });

    QMenu* view = menuBar()->addMenu(QString());
    view->setObjectName(QStringLiteral("viewMenu"));
    add(view, "resetZoomAction", QKeySequence(Qt::CTRL | Qt::Key_0), [this] {
        magnitude_->ResetZoom();
        phase_->ResetZoom();
        groupDelay_->ResetZoom();
        impedance_->ResetZoom();
        if (boxLevel_)  // else not shown yet, at 20 Hz–20 kHz
            for (Plot* plot : {boxLevel_, excursion_, portVelocity_, boxImpedance_})
                plot->ResetZoom();
    });
    // Each language by its own name, whatever the window speaks now.
    QMenu* language = view->addMenu(QString());
    language->setObjectName(QStringLiteral("languageMenu"));
    auto* languages = new QActionGroup(language);
    static constexpr struct {
        const char *object, *code, *name;
    } kLanguages[] = {{"languageEnglish", "en", "English"}, {"languageSerbian", "sr", "Srpski"}};
    QAction* serbian = nullptr;
    QAction* english = nullptr;
    for (const auto& [object, code, name] : kLanguages) {
        QAction* choice = language->addAction(QString::fromUtf8(name));
        (code == std::string_view("sr") ? serbian : english) = choice;
        choice->setObjectName(QString::fromLatin1(object));
        choice->setCheckable(true);
        choice->setActionGroup(languages);
        connect(choice, &QAction::triggered, this, [code = QString::fromLatin1(code)] {
            SwitchLanguage(*QCoreApplication::instance(), code);
            SaveLanguage(code);
        });
    }
    connect(language, &QMenu::aboutToShow, this, [serbian, english] {
        const bool sr = InstalledLanguage(*QCoreApplication::instance()) == QLatin1String("sr");
        serbian->setChecked(sr);
        english->setChecked(!sr);
    });
}

void MainWindow::Retranslate() {
    const QList<QMenu*> menus = menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly);
    auto action = [this](const char* name) {
        return findChild<QAction*>(QString::fromLatin1(name));
    };
    for (QMenu* menu : menus) {
        if (menu->objectName() == QLatin1String("fileMenu")) menu->setTitle(tr("&File"));
        if (menu->objectName() == QLatin1String("editMenu")) menu->setTitle(tr("&Edit"));
        if (menu->objectName() == QLatin1String("viewMenu")) menu->setTitle(tr("&View"));
    }
    action("newAction")->setText(tr("&New"));
    action("openAction")->setText(tr("&Open…"));
    recentMenu_->setTitle(tr("Open &Recent"));
    action("saveAction")->setText(tr("&Save"));
    action("saveAsAction")->setText(tr("Save &As…"));
    action("exportMagnitudeAction")->setText(tr("&Export Response Plot…"));
    action("exportPhaseAction")->setText(tr("Export &Phase Plot…"));
    action("exportGroupDelayAction")->setText(tr("Export &Group Delay Plot…"));
    action("exportImpedanceAction")->setText(tr("Export &Impedance Plot…"));
    action("exportPartsAction")->setText(tr("Export Parts List as &CSV…"));
    action("exportSchematicAction")->setText(tr("Export Sc&hematic…"));
    findChild<QMenu*>(QStringLiteral("exportBoxMenu"))->setTitle(tr("Export a Box &Tab Plot"));
    action("exportBoxLevelAction")->setText(tr("Level…"));
    action("exportExcursionAction")->setText(tr("Cone Excursion…"));
    action("exportPortVelocityAction")->setText(tr("Port Air Velocity…"));
    action("exportBoxImpedanceAction")->setText(tr("Impedance…"));
    action("quitAction")->setText(tr("&Quit"));
    action("copyPartsAction")->setText(tr("&Copy Parts List"));
    action("optimiseAction")->setText(tr("&Optimise Part Values…"));
    action("optimiseAction")
        ->setToolTip(tr("Fit each way's parts to the acoustic response of its own alignment, "
                        "then round them to the E-series"));
    action("resetZoomAction")->setText(tr("&Show 20 Hz–20 kHz"));
    NameUndoActions();
    findChild<QMenu*>(QStringLiteral("languageMenu"))->setTitle(tr("&Language"));
    busy_->findChild<QLabel*>(QStringLiteral("busyText"))->setText(tr("Computing…"));
    auto* cancel = busy_->findChild<QPushButton*>(QStringLiteral("cancelComputation"));
    cancel->setText(tr("Cancel"));
    cancel->setAccessibleName(tr("Cancel the computation"));
    cancel->setToolTip(tr("Stop waiting for this computation; the plots and parts are emptied"));

    waysLabel_->setText(tr("&Ways:"));
    ways_->setAccessibleName(tr("Number of ways"));
    tabs_->tabBar()->setAccessibleName(tr("Ways of the design"));
    for (QScrollArea* settings : tabs_->findChildren<QScrollArea*>(QStringLiteral("waySettings")))
        settings->setAccessibleName(tr("Settings of this way"));
    for (QScrollArea* drawing : tabs_->findChildren<QScrollArea*>(QStringLiteral("wayDrawing")))
        drawing->setAccessibleName(tr("Schematic of this way"));
    // The toolkit names its tab bars' scroll buttons once, in the language
    // of the time.
    for (QTabBar* bar : findChildren<QTabBar*>()) {
        for (QToolButton* button : bar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
            if (button->objectName() == QLatin1String("ScrollLeftButton"))
                button->setAccessibleName(QTabBar::tr("Scroll Left"));
            if (button->objectName() == QLatin1String("ScrollRightButton"))
                button->setAccessibleName(QTabBar::tr("Scroll Right"));
        }
    }
    ways_->setToolTip(tr("Number of ways: 1 to 3 (woofer, mid-range, tweeter)"));
    partsChoiceLabel_->setText(tr("Response wit&h:"));
    partsChoice_->setItemText(0, tr("exact values"));
    partsChoice_->setItemText(1, tr("standard parts"));
    partsChoice_->setItemText(2, tr("standard parts and coil resistance"));
    partsChoice_->setAccessibleName(tr("Parts in the response"));
    partsChoice_->setToolTip(
        tr("Which part values the plots use: the exact ones, the nearest standard values, "
           "or the standard values with each coil's DC resistance (Ω)"));
    seriesLabel_->setText(tr("E-ser&ies:"));
    series_->setAccessibleName(tr("E-series"));
    series_->setToolTip(tr("The IEC 60063 series that standard part values are taken from"));
    wireLabel_->setText(tr("&Coil wire:"));
    wire_->setAccessibleName(tr("Coil wire diameter in millimetres"));
    wire_->setToolTip(tr("Bare diameter of the copper wire the coils are wound of (mm)"));

    magnitude_->Retranslate(tr("Response"), tr("Level (dB)"));
    plotTabs_->tabBar()->setAccessibleName(tr("Plots"));
    plotTabs_->setTabText(0, tr("C&rossover"));
    plotTabs_->setTabText(1, tr("Bo&x"));
    plotTabs_->setTabToolTip(1, tr("Each boxed driver on its own, as driven above: its level, "
                                   "cone excursion against Xmax, port air velocity and "
                                   "impedance"));
    if (boxLevel_) RetranslateBoxes();
    for (DriverEditor* driver : drivers_)
        if (driver) driver->Retranslate();
    phase_->Retranslate(tr("Phase"), tr("Phase (°)"));
    groupDelay_->Retranslate(tr("Group delay"), tr("Group delay (ms)"));
    impedance_->Retranslate(tr("Input impedance"), tr("Impedance (Ω)"));
    for (WayEditor* editor : editors_)
        if (editor) editor->Retranslate();
    for (PartsTable* table : parts_)
        if (table) table->Retranslate();
    analysis_->Retranslate();
    if (auto* pane = findChild<QScrollArea*>(QStringLiteral("analysisScroll")))
        pane->setAccessibleName(tr("Amplifier and part tolerances"));
    ShowDesign();
    UpdateTitle();
}

void MainWindow::NameUndoActions() {
    undoAction_->setText(StepName(tr("&Undo"), document_->Undo().undoText()));
    redoAction_->setText(StepName(tr("&Redo"), document_->Undo().redoText()));
}

void MainWindow::RetranslateBoxes() {
    boxLevel_->Retranslate(tr("Boxed driver's level"), tr("Level (dB SPL)"));
    driveLabel_->setText(tr("Drive:"));
    volts_->setAccessibleName(tr("Drive voltage"));
    volts_->setToolTip(
        tr("The rms voltage at the boxed drivers' terminals (V) for their "
           "level, excursion and port velocity"));
    metres_->setAccessibleName(tr("Listening distance"));
    metres_->setToolTip(tr("The distance on axis at which their level is given (m)"));
    space_->setItemText(0, tr("half space"));
    space_->setItemText(1, tr("full space"));
    space_->setAccessibleName(tr("Space the drivers radiate into"));
    space_->setToolTip(
        tr("Half space: the driver in an infinite wall (2π); full space: in "
           "free air (4π), 6 dB less"));
    excursion_->Retranslate(tr("Cone excursion (peak)"), tr("Excursion (mm)"));
    portVelocity_->Retranslate(tr("Port air velocity (peak)"), tr("Velocity (m/s)"));
    boxImpedance_->Retranslate(tr("Boxed driver's impedance"), tr("Impedance (Ω)"));
    boxNote_->setText(
        tr("No way has a driver from its Thiele-Small parameters: this tab "
           "plots such a driver in its box."));
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
        // The parts, their stress and the notes beside the curves, in the new
        // language.
        RequestCurves();
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::ShowDesign() {
    if (!tabs_) return;
    showing_ = true;
    const int n = document_->WayCount();
    ways_->setValue(n);
    partsChoice_->setCurrentIndex(document_->PartsChoice());
    series_->setCurrentIndex(document_->Series());
    if (std::abs(wire_->value() - document_->WireMm()) > 0.005)
        wire_->setValue(document_->WireMm());
    for (int i = 0; i < 3; ++i) {
        tabs_->setTabVisible(i, i < n);
        if (i >= n) continue;
        tabs_->setTabText(i, WayEditor::WayName(i, n));
        const auto index = static_cast<std::size_t>(i);
        if (!editors_[index] && i == CurrentWay()) BuildWay(i);
        // The parts come with the curves, from the worker.
        if (editors_[index]) editors_[index]->Show(document_->Model(), i, document_->Chosen(i));
        ShowDriver(i);
    }
    showing_ = false;
}

void MainWindow::RequestCurves() {
    compute_->Request(document_->Model());
    if (!busyTimer_->isActive() && busy_->isHidden()) busyTimer_->start();
}

void MainWindow::CancelComputation() {
    if (!compute_->Busy()) return;
    compute_->Cancel();
    Curves cancelled;
    cancelled.error = tr("the computation was cancelled; the next change computes again");
    ShowCurves(cancelled);
}

void MainWindow::ShowCurves(const Curves& curves) {
    ShowBoxes(curves);
    if (!compute_->Busy()) {
        busyTimer_->stop();
        busy_->hide();
    }
    // A design that cannot be computed (a value missing, a file that cannot
    // be read) empties the plots and the parts, and says what is wrong:
    // nothing shown may belong to another design.
    if (!curves.error.isEmpty()) {
        problem_->setText(tr("Nothing to show: %1").arg(EngineText(curves.error)));
        problem_->show();
        sumWarning_->hide();
        magnitude_->SetCurves({});
        phase_->SetCurves({});
        groupDelay_->SetCurves({});
        impedance_->SetCurves({});
        warnings_shown_.clear();
        for (WayEditor* editor : editors_)
            if (editor) editor->ShowWarning({});
        parts_shown_.clear();
        stress_shown_.clear();
        schematics_shown_.clear();
        for (std::size_t i = 0; i < parts_.size(); ++i)
            if (parts_[i] && i < document_->Model().ways.size()) {
                parts_[i]->Show({});
                ShowStress(i);
                ShowTolerances(i);
            }
        for (SchematicView* view : schematics_)
            if (view) view->Clear();
        emit PlotsUpdated();
        return;
    }
    problem_->hide();
    sumWarning_->setText(
        tr("Not every way has a response file: the sum takes a way without one as a driver "
           "flat at 0 dB."));
    sumWarning_->setVisible(design::MixesMeasuredAndBare(document_->Model()));
    const int n = static_cast<int>(curves.ways.size());
    std::vector<Plot::Curve> level, phase, delay, impedance;
    warnings_shown_.assign(editors_.size(), QString());
    for (int i = 0; i < n; ++i) {
        const WayCurves& w = curves.ways[static_cast<std::size_t>(i)];
        const QString name = WayEditor::WayName(i, n);
        level.push_back({name, kWayColors[i], w.level});
        phase.push_back({name, kWayColors[i], w.phase});
        delay.push_back({name, kWayColors[i], w.groupDelay});
        const auto index = static_cast<std::size_t>(i);
        if (index < warnings_shown_.size()) warnings_shown_[index] = w.warning;
        impedance.push_back({name, kWayColors[i], w.impedance, true});
    }
    if (n > 1) {
        level.push_back({tr("Sum"), kSumColor, curves.sumLevel});
        phase.push_back({tr("Sum"), kSumColor, curves.sumPhase});
        delay.push_back({tr("Sum"), kSumColor, curves.sumGroupDelay});
    }
    for (std::size_t i = 0; i < editors_.size(); ++i)
        if (editors_[i]) editors_[i]->ShowWarning(EngineText(warnings_shown_[i]));
    impedance.push_back({tr("Total"), kSumColor, curves.impedance});
    magnitude_->SetCurves(level);
    phase_->SetCurves(phase);
    groupDelay_->SetCurves(delay);
    impedance_->SetCurves(impedance);
    parts_shown_ = curves.parts;
    stress_shown_ = curves.stress;
    stress_volts_ = curves.stressVolts;
    stress_signal_ = curves.stressSignal;
    stress_error_ = curves.stressError;
    for (std::size_t i = 0; i < parts_shown_.size() && i < parts_.size(); ++i)
        if (parts_[i]) {
            parts_[i]->Show(parts_shown_[i]);
            ShowStress(i);
            ShowTolerances(i);
        }
    ShowSchematics(curves.schematics);
    emit PlotsUpdated();
}

void MainWindow::ShowStress(std::size_t way) {
    if (way >= parts_.size() || !parts_[way]) return;
    static const std::vector<design::PartStress> none;
    parts_[way]->ShowStress(way < stress_shown_.size() ? stress_shown_[way] : none, stress_signal_,
                            stress_volts_, EngineText(stress_error_));
}

void MainWindow::ShowTolerances(std::size_t way) {
    if (way >= parts_.size() || !parts_[way]) return;
    design::Tolerances t = analysis_->CurrentSpread().tolerances;
    t.parts = part_tolerances_;
    std::vector<double> tolerances;
    std::vector<bool> own;
    if (way < parts_shown_.size())
        for (const design::BillLine& line : parts_shown_[way].lines) {
            bool mine = false;
            tolerances.push_back(ToleranceOf(t, way, line, &mine));
            own.push_back(mine);
        }
    parts_[way]->ShowTolerances(tolerances, own);
}

void MainWindow::EditTolerance(int way, const QString& part, const QString& text) {
    QString number = text.trimmed();
    if (number.endsWith(QLatin1Char('%'))) number.chop(1);
    number = number.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = true;
    const double percent = number.isEmpty() ? 0 : number.toDouble(&ok);
    const auto index = static_cast<std::size_t>(way);
    if (!ok || !(percent >= 0 && percent <= 50)) {
        statusBar()->showMessage(tr("%1: a tolerance is 0 to 50 %").arg(part), 8000);
        ShowTolerances(index);  // the cell goes back to what the spread takes
        return;
    }
    design::Tolerances t;
    t.parts = std::move(part_tolerances_);
    SetPartTolerance(t, index, part.toStdString(),
                     number.isEmpty() ? std::nullopt : std::optional<double>(percent / 100));
    part_tolerances_ = std::move(t.parts);
    for (std::size_t i = 0; i < parts_.size(); ++i) ShowTolerances(i);
    UpdateSpread();
}

void MainWindow::ClearSpread() {
    magnitude_->SetBands({});
    phase_->SetBands({});
    corners_shown_.clear();
    for (PartsTable* table : parts_)
        if (table) table->ShowCorners(QString());
    emit SpreadUpdated();
}

void MainWindow::UpdateSpread() {
    ClearSpread();
    for (std::size_t i = 0; i < parts_.size(); ++i) ShowTolerances(i);  // the kinds' may be new
    if (!analysis_->SpreadOn()) {
        if (spread_->Busy()) spread_->Cancel();
        analysis_->ShowStopped(QString());
        return;
    }
    SpreadSettings settings = analysis_->CurrentSpread();
    settings.tolerances.parts = part_tolerances_;
    spread_->Request(document_->Model(), settings);
    analysis_->ShowProgress(0, settings.runs);
}

namespace {

// "3 kHz", "850 Hz".
QString Hz(double f) {
    return f >= 1000 ? QStringLiteral("%1 kHz").arg(f / 1000, 0, 'f', 3)
                     : QStringLiteral("%1 Hz").arg(f, 0, 'f', 1);
}

}  // namespace

void MainWindow::ShowSpread(const design::SpreadResult& r) {
    const int n = static_cast<int>(r.ways.size());
    const auto points = [&](const std::vector<double>& y) {
        std::vector<QPointF> p;
        for (std::size_t i = 0; i < r.hz.size() && i < y.size(); ++i) p.emplace_back(r.hz[i], y[i]);
        return p;
    };
    std::vector<Plot::Band> level, phase;
    corners_shown_.clear();
    for (int i = 0; i < n; ++i) {
        const design::WaySpread& w = r.ways[static_cast<std::size_t>(i)];
        const QString name = tr("%1, 5–95 %").arg(WayEditor::WayName(i, n));
        level.push_back(
            {name, kWayColors[i], points(w.level.p5), points(w.level.p95), points(w.level.p50)});
        phase.push_back(
            {name, kWayColors[i], points(w.phase.p5), points(w.phase.p95), points(w.phase.p50)});
        QStringList corners;
        for (const design::Corner& c : w.corners)
            corners << tr("corner %1: %2 to %3 (5th to 95th percentile), median %4")
                           .arg(Hz(c.nominal), Hz(c.p5), Hz(c.p95), Hz(c.p50));
        corners_shown_ << (corners.isEmpty() ? QString()
                                             : tr("Spread of %n run(s): ", nullptr, r.runs) +
                                                   corners.join(QStringLiteral("; ")));
    }
    if (n > 1) {
        const QString name = tr("%1, 5–95 %").arg(tr("Sum"));
        level.push_back({name, kSumColor, points(r.sum_level.p5), points(r.sum_level.p95),
                         points(r.sum_level.p50)});
        phase.push_back({name, kSumColor, points(r.sum_phase.p5), points(r.sum_phase.p95),
                         points(r.sum_phase.p50)});
    }
    magnitude_->SetBands(level);
    phase_->SetBands(phase);
    for (std::size_t i = 0; i < parts_.size(); ++i)
        if (parts_[i])
            parts_[i]->ShowCorners(
                qsizetype(i) < corners_shown_.size() ? corners_shown_[qsizetype(i)] : QString());
    analysis_->ShowFinished(r.runs);
    emit SpreadUpdated();
}

namespace {

// Why the boxed drivers cannot be driven as asked; empty when they can.
QString DriveProblem(const std::vector<design::DriverReport>& drivers) {
    QString problem;
    for (const design::DriverReport& r : drivers)
        if (r.field == design::DriverField::Drive) problem = EngineText(r.problem);
    return problem;
}

}  // namespace

void MainWindow::ShowBoxes(const Curves& curves) {
    // The boxed drivers come also with a design that cannot be computed:
    // their editors name the value that is wrong.
    drivers_shown_ = curves.drivers;
    for (std::size_t i = 0; i < drivers_shown_.size() && i < drivers_.size(); ++i)
        if (drivers_[i]) drivers_[i]->ShowReport(drivers_shown_[i]);
    boxesStale_ = true;
    if (boxLevel_ && plotTabs_->currentWidget() == boxPage_) FillBoxes();
}

void MainWindow::FillBoxes() {
    boxesStale_ = false;
    const int n = static_cast<int>(drivers_shown_.size());
    std::vector<Plot::Curve> level, excursion, velocity, impedance;
    for (int i = 0; i < n; ++i) {
        const design::DriverReport& r = drivers_shown_[static_cast<std::size_t>(i)];
        if (r.hz.empty()) continue;
        const QString name = WayEditor::WayName(i, n);
        auto points = [&r](const std::vector<double>& v, double scale) {
            std::vector<QPointF> p;
            for (std::size_t k = 0; k < v.size() && k < r.hz.size(); ++k)
                p.emplace_back(r.hz[k], v[k] * scale);
            return p;
        };
        level.push_back({name, kWayColors[i], points(r.spl, 1)});
        excursion.push_back({name, kWayColors[i], points(r.excursion, 1e3)});
        // Xmax, short for the legend to fit: its colour says whose it is.
        if (r.driver.ts.xmax > 0)
            excursion.push_back(
                {QStringLiteral("Xmax"),
                 kWayColors[i],
                 {{Plot::kMinHz, r.driver.ts.xmax * 1e3}, {Plot::kMaxHz, r.driver.ts.xmax * 1e3}},
                 true});
        if (!r.port_velocity.empty())
            velocity.push_back({name, kWayColors[i], points(r.port_velocity, 1)});
        impedance.push_back({name, kWayColors[i], points(r.impedance, 1)});
    }
    boxNote_->setVisible(level.empty());
    const QString driveProblem = DriveProblem(drivers_shown_);
    driveMessage_->setText(driveProblem);
    driveMessage_->setVisible(!driveProblem.isEmpty());
    boxLevel_->SetCurves(level);
    excursion_->SetCurves(excursion);
    portVelocity_->SetCurves(velocity);
    boxImpedance_->SetCurves(impedance);
}

QString MainWindow::DriveMessage() const {
    return DriveProblem(drivers_shown_);
}

void MainWindow::UpdateTitle() {
    const QString path = document_->FilePath();
    const QString name = path.isEmpty() ? tr("Untitled") : QFileInfo(path).fileName();
    setWindowTitle(name + QStringLiteral("[*]"));
    setWindowModified(document_->IsModified());
}

QString MainWindow::Problem() const {
    return problem_->isHidden() ? QString() : problem_->text();
}

QString MainWindow::SumWarning() const {
    return sumWarning_->isHidden() ? QString() : sumWarning_->text();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Undo and redo keys reach the undo actions, not a field's text undo.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* widget = qobject_cast<QWidget*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (widget && widget->window() == this && (IsUndoKey(key) || IsRedoKey(key))) {
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

int MainWindow::CurrentWay() const {
    return std::max(0, tabs_->currentIndex());
}

bool MainWindow::OpenFile(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("zma"))
        return UseMeasurement(CurrentWay(), design::MeasurementKind::Impedance, path);
    if (suffix == QLatin1String("frd"))
        return UseMeasurement(CurrentWay(), design::MeasurementKind::Response, path);
    if (suffix == QLatin1String("txt") || suffix == QLatin1String("csv")) {
        // A measurement whose kind its header says.
        struct Kind {
            std::optional<design::MeasurementKind> kind;
            QString error;
        };
        const std::optional<Kind> read =
            OffThread(this, tr("Reading %1…").arg(QFileInfo(path).fileName()), [path] {
                Kind k;
                try {
                    const std::string name = path.toStdString();
                    k.kind = design::KindOfMeasurement(design::ReadFileBounded(name), name);
                } catch (const std::exception& e) {
                    k.error = QString::fromStdString(e.what());
                }
                return k;
            });
        if (!read) return false;  // cancelled
        if (!read->kind) {
            Refuse(path, read->error);
            return false;
        }
        return UseMeasurement(CurrentWay(), *read->kind, path);
    }
    // Read first: a file that cannot be used is refused before any question.
    struct Read {
        std::optional<OpenedDesign> opened;
        QString error;
    };
    const std::optional<Read> read =
        OffThread(this, tr("Reading %1…").arg(QFileInfo(path).fileName()), [path] {
            Read r;
            r.opened = Document::Read(path, &r.error);
            return r;
        });
    if (!read) return false;  // cancelled
    if (!read->opened) {
        Refuse(path, read->error);
        return false;
    }
    if (!MaybeKeepChanges()) return false;
    Adopt(*read->opened, path);
    AddRecent(path);
    return true;
}

MainWindow::StartRead MainWindow::ReadAtStart(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("zma") || suffix == QLatin1String("frd")) return {};
    auto done = std::make_shared<std::promise<std::optional<OpenedDesign>>>();
    auto curves = std::make_shared<std::promise<Curves>>();
    StartRead read{done->get_future(), curves->get_future(), {}};
    // Waited for by whoever holds the read when it lets it go.
    Background<bool> reading([done, curves, path] {
        QString error;
        std::optional<OpenedDesign> opened = Document::Read(path, &error);
        const std::optional<OpenedDesign> kept = opened;
        done->set_value(std::move(opened));
        if (kept) curves->set_value(Compute::Run(kept->design, kept->files));
        return true;
    });
    read.work = Awaited<bool>(std::move(reading));
    return read;
}

bool MainWindow::OpenAtStart(StartRead read, const QString& path) {
    if (!read.design.valid() || !recovery_->Orphans().empty())
        return false;  // the offer comes first
    if (read.design.wait_for(std::chrono::seconds(1)) != std::future_status::ready) return false;
    const std::optional<OpenedDesign> opened = read.design.get();
    if (!opened) return false;
    Adopt(*opened, path);
    start_work_ = std::move(read.work);
    // Its curves, computed since it was read, are taken when the window is
    // shown (a worker would start on them only now).
    if (!shown_ && read.curves.valid())
        start_curves_ = std::move(read.curves);
    else
        compute_->StartNow();  // while the window is laid out for its first frame
    // Into the recent files (a settings file written) once the window is up.
    QTimer::singleShot(0, this, [this, path] { AddRecent(path); });
    return true;
}

void MainWindow::Adopt(const OpenedDesign& opened, const QString& path) {
    for (std::size_t i = 0; i < opened.files.size(); ++i) {
        const design::Way& way = opened.design.ways[i];
        if (opened.files[i].impedance)
            compute_->Remember(way.load.file, design::MeasurementKind::Impedance,
                               opened.files[i].impedance);
        if (opened.files[i].response)
            compute_->Remember(way.response_file, design::MeasurementKind::Response,
                               opened.files[i].response);
    }
    part_tolerances_.clear();  // of the parts of the design before
    document_->Adopt(opened.design, path);
    recovery_->Discard();
}

bool MainWindow::UseMeasurement(int way, design::MeasurementKind kind, const QString& path) {
    if (way < 0 || way >= document_->WayCount()) return false;
    const std::string absolute = QFileInfo(path).absoluteFilePath().toStdString();
    struct Read {
        bool ok = false;
        QString error;
    };
    // Read through the worker's cache, so that it is not read again there.
    const std::optional<Read> read =
        OffThread(this, tr("Reading %1…").arg(QFileInfo(path).fileName()),
                  [reader = compute_->MeasurementReader(), absolute, kind] {
                      Read r;
                      try {
                          reader(absolute, kind);
                          r.ok = true;
                      } catch (const std::exception& e) {
                          r.error = QString::fromStdString(e.what());
                      }
                      return r;
                  });
    if (!read) return false;
    if (!read->ok) {
        Refuse(path, read->error);
        return false;
    }
    document_->EditWay(way, kind == design::MeasurementKind::Impedance
                                ? edit::ImpedanceFile(absolute)
                                : edit::ResponseFile(absolute));
    // The way's own file taken again (measured anew) is no edit, but its
    // curves are computed again from what the file holds now.
    RequestCurves();
    return true;
}

void MainWindow::Refuse(const QString& path, const QString& reason) {
    QMessageBox::warning(this, tr("File not opened"),
                         tr("%1 cannot be used:\n%2\n\nThe design is unchanged.")
                             .arg(QFileInfo(path).fileName(), EngineText(reason)));
}

bool MainWindow::Save() {
    if (document_->FilePath().isEmpty()) return SaveAsDialog();
    return SaveAs(document_->FilePath());
}

bool MainWindow::SaveAs(const QString& path) {
    if (document_->ChangedOnDisk(path)) {
        QMessageBox box(QMessageBox::Warning, tr("Changed on disk"),
                        tr("%1 has been changed on disk since it was opened or saved here, "
                           "by another window or program.")
                            .arg(QFileInfo(path).fileName()),
                        QMessageBox::NoButton, this);
        box.setInformativeText(tr("Overwrite those changes with this design?"));
        QPushButton* overwrite = box.addButton(tr("&Overwrite"), QMessageBox::DestructiveRole);
        QPushButton* cancel = box.addButton(tr("Cancel"), QMessageBox::RejectRole);
        box.setDefaultButton(cancel);
        box.setEscapeButton(cancel);
        box.exec();
        if (box.clickedButton() != overwrite) return false;
    }
    QString error;
    if (!document_->Save(path, &error)) {
        // The design stays as it is, with its changes, and the recovery copy too.
        QMessageBox::critical(
            this, tr("Not saved"),
            tr("The design could not be saved to %1:\n%2").arg(path, EngineText(error)));
        return false;
    }
    recovery_->Discard();
    AddRecent(path);
    statusBar()->showMessage(tr("Saved %1").arg(QFileInfo(path).fileName()), 4000);
    return true;
}

bool MainWindow::SaveAsDialog() {
    QString path = QFileDialog::getSaveFileName(this, tr("Save Design"), document_->FilePath(),
                                                tr("Kordax designs (*.json)"));
    if (path.isEmpty()) return false;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".json");
    return SaveAs(path);
}

void MainWindow::OpenDialog() {
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Open"), QFileInfo(document_->FilePath()).path(),
        tr("Designs and measurements (*.json *.zma *.frd *.txt *.csv);;Kordax designs (*.json);;"
           "Impedance measurements (*.zma *.txt *.csv);;Response measurements (*.frd *.txt *.csv);;"
           "All files (*)"));
    if (!path.isEmpty()) OpenFile(path);
}

void MainWindow::NewDesign() {
    part_tolerances_.clear();
    document_->New();
    recovery_->Discard();
}

bool MainWindow::MaybeKeepChanges() {
    if (!document_->IsModified()) return true;
    QMessageBox box(QMessageBox::Warning, tr("Unsaved changes"),
                    tr("The design has changes that are not saved."), QMessageBox::NoButton, this);
    box.setInformativeText(tr("Save them before going on?"));
    QPushButton* save = box.addButton(tr("&Save"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(tr("&Discard"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(tr("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) return Save();
    return box.clickedButton() == discard;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!MaybeKeepChanges()) {
        event->ignore();
        return;
    }
    recovery_->Discard();  // closed on purpose: nothing to restore
    event->accept();
}

bool MainWindow::WriteRecoveryCopy() {
    if (!document_->IsModified()) return false;
    if (!recovery_->Write(document_->ToJson(), document_->FilePath())) {
        statusBar()->showMessage(
            tr("The recovery copy could not be written to %1").arg(recovery_->CopyPath()));
        return false;
    }
    return true;
}

bool MainWindow::OfferRecovery() {
    const std::vector<RecoveredCopy> copies = recovery_->Orphans();
    if (copies.empty()) return false;
    const RecoveredCopy& copy = copies.front();
    const QString name =
        copy.filePath.isEmpty() ? tr("an untitled design") : QFileInfo(copy.filePath).fileName();
    QMessageBox box(QMessageBox::Question, tr("Restore unsaved work"),
                    tr("Kordax Projektant was not closed properly. A recovery copy of %1 "
                       "with unsaved changes was found.")
                        .arg(name),
                    QMessageBox::NoButton, this);
    box.setInformativeText(tr("Restore it?"));
    QPushButton* restore = box.addButton(tr("&Restore"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(tr("&Discard"), QMessageBox::DestructiveRole);
    box.addButton(tr("&Later"), QMessageBox::RejectRole);
    box.setDefaultButton(restore);
    box.exec();
    if (box.clickedButton() == discard) {
        for (const RecoveredCopy& c : copies) Recovery::Remove(c);
        return false;
    }
    if (box.clickedButton() != restore) return false;  // kept for the next start
    QString error;
    if (!document_->Restore(copy.design, copy.filePath, &error)) {
        Refuse(copy.copyPath, error);
        return false;
    }
    // Our own copy first, then the old one goes: there is always one on disk.
    if (WriteRecoveryCopy()) Recovery::Remove(copy);
    return true;
}

QStringList MainWindow::RecentFiles() const {
    return QSettings().value(QLatin1String(kRecentKey)).toStringList();
}

void MainWindow::AddRecent(const QString& path) {
    QSettings settings;
    QStringList files = settings.value(QLatin1String(kRecentKey)).toStringList();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    files.removeAll(absolute);
    files.prepend(absolute);
    while (files.size() > kMaxRecentFiles) files.removeLast();
    settings.setValue(QLatin1String(kRecentKey), files);
}

void MainWindow::FillRecentMenu() {
    recentMenu_->clear();
    const QStringList files = RecentFiles();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString& path = files[i];
        QAction* action = recentMenu_->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
        action->setToolTip(path);
        connect(action, &QAction::triggered, this, [this, path] { OpenFile(path); });
    }
    if (files.isEmpty()) recentMenu_->addAction(tr("No recent files"))->setEnabled(false);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    event->acceptProposedAction();
    // Queued: a message box must not run inside the drag and drop.
    QTimer::singleShot(0, this, [this, urls] {
        for (const QUrl& url : urls)
            if (url.isLocalFile()) OpenFile(url.toLocalFile());
    });
}

void MainWindow::ExportPlot(Plot* plot) {
    QString selected;
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Export Plot"), QString(),
                                     tr("PNG image (*.png);;SVG drawing (*.svg)"), &selected);
    if (!path.isEmpty()) ExportPlotTo(plot, path, selected.contains(QLatin1String("svg")));
}

bool MainWindow::ExportPlotTo(Plot* plot, QString path, bool svgChosen) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool svg = suffix == QLatin1String("svg") || (suffix.isEmpty() && svgChosen);
    if (suffix.isEmpty()) path += svg ? QStringLiteral(".svg") : QStringLiteral(".png");
    if (svg ? plot->ExportSvg(path) : plot->ExportPng(path)) return true;
    QMessageBox::critical(this, tr("Not exported"),
                          tr("The plot could not be written to %1").arg(path));
    return false;
}

void MainWindow::ShowSchematics(const std::vector<design::Schematic>& schematics) {
    // Titled as the window names the ways, for the export.
    schematics_shown_ = schematics;
    const int n = static_cast<int>(schematics_shown_.size());
    for (int i = 0; i < n; ++i)
        schematics_shown_[static_cast<std::size_t>(i)].title =
            WayEditor::WayName(i, n).toStdString();
    for (std::size_t i = 0; i < schematics_.size(); ++i) {
        if (!schematics_[i]) continue;
        if (i < schematics_shown_.size())
            schematics_[i]->Show(schematics_shown_[i]);
        else
            schematics_[i]->Clear();
    }
}

void MainWindow::ExportSchematic() {
    QString selected;
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Export Schematic"), QString(),
                                     tr("SVG drawing (*.svg);;PNG image (*.png)"), &selected);
    if (!path.isEmpty()) ExportSchematicTo(path, !selected.contains(QLatin1String("png")));
}

bool MainWindow::ExportSchematicTo(QString path, bool svgChosen) {
    if (schematics_shown_.empty()) {
        QMessageBox::critical(this, tr("Not exported"),
                              tr("There is no schematic: the design cannot be built"));
        return false;
    }
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool svg = suffix == QLatin1String("svg") || (suffix.isEmpty() && svgChosen);
    if (suffix.isEmpty()) path += svg ? QStringLiteral(".svg") : QStringLiteral(".png");
    // Every way's, one above the other, as shown.
    const QByteArray drawing = QByteArray::fromStdString(design::SchematicSvg(schematics_shown_));
    bool written = false;
    if (svg) {
        QSaveFile file(path);
        written = file.open(QIODevice::WriteOnly) && file.write(drawing) == drawing.size() &&
                  file.commit();
    } else {
        written = SchematicPng(drawing, path);
    }
    if (written) return true;
    QMessageBox::critical(this, tr("Not exported"),
                          tr("The schematic could not be written to %1").arg(path));
    return false;
}

void MainWindow::ExportCsv() {
    const QString path = QFileDialog::getSaveFileName(this, tr("Export Parts List"), QString(),
                                                      tr("CSV table (*.csv)"));
    if (!path.isEmpty()) ExportPartsTo(path);
}

bool MainWindow::ExportPartsTo(QString path) {
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".csv");
    const std::optional<QString> text = OffThread(
        this, tr("Listing the parts…"), [d = document_->Model(), parts = PartsWork(*compute_)] {
            const PartsStress stress = parts(d);
            return PartsTable::Csv(d, &stress);
        });
    if (!text) return false;
    QSaveFile file(path);
    const QByteArray csv = text->toUtf8();
    if (file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size() && file.commit())
        return true;
    QMessageBox::critical(this, tr("Not exported"),
                          tr("The parts list could not be written to %1").arg(path));
    return false;
}

void MainWindow::CopyParts() {
    const std::optional<QString> text = OffThread(
        this, tr("Listing the parts…"), [d = document_->Model(), parts = PartsWork(*compute_)] {
            const PartsStress stress = parts(d);
            return PartsTable::Text(d, &stress);
        });
    if (!text) {
        statusBar()->showMessage(tr("Not copied: cancelled"), 3000);
        return;
    }
    QApplication::clipboard()->setText(*text);
    statusBar()->showMessage(tr("Parts list copied"), 3000);
}

}  // namespace kordax::projektant
