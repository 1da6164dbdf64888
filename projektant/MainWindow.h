// The designer's main window: the design's settings on the left (one tab per
// way, each with its filter, load, compensation, level and parts), the plots
// of the response, the phase and the input impedance on the right (with the
// boxed drivers' own plots on a tab beside them), and the menus for files,
// undo and export.
//
// Every edit goes through the document's undo stack; the plots follow it by
// a recompute off the input path (see Compute.h). While the design has
// unsaved changes, a recovery copy is written every 30 s.
#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <future>
#include <optional>
#include <vector>

#include "design/bom.h"
#include "design/driver_model.h"
#include "design/measurement.h"
#include "design/schematic.h"
#include "design/spread.h"
#include "design/stress.h"
#include "projektant/Compute.h"
#include "projektant/Document.h"
#include "projektant/HandOff.h"
#include "projektant/Plot.h"

class QAction;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QMenu;
class QSpinBox;
class QTabWidget;
class QTimer;

namespace kordax::projektant {

class AnalysisPanel;
class Compute;
class SpreadWorker;
class Document;
class DriverEditor;
class Optimiser;
class PartsTable;
class SchematicView;
class Recovery;
class WayEditor;
struct Curves;
struct OpenedDesign;

class MainWindow : public QMainWindow {
    Q_OBJECT

  public:
    static constexpr int kRecoveryIntervalMs = 30000;
    static constexpr int kMaxRecentFiles = 8;

    // `recoveryFolder` empty: Recovery::DefaultFolder().
    explicit MainWindow(const QString& recoveryFolder = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Opens a design, a .zma or a .frd file (the latter two for the way on
    // the current tab). A file that cannot be read, or a design the engine
    // cannot compute, is refused with a message naming its line or key and
    // what is wrong; the design stays as it was. Files are read off the
    // window's thread; a read that takes long can be cancelled.
    bool OpenFile(const QString& path);
    // At start, so that the window's first frame shows the design named on
    // the command line: ReadAtStart reads it off the window's thread while
    // the window is built; OpenAtStart, before the window is shown, opens it
    // when it could be read within a second, unless a recovery copy is to be
    // offered first. False, with nothing done and nothing said, otherwise:
    // OpenFile then says why, over the window. The design's first curves
    // are computed on from the read, with the amplifier and the drive a
    // window starts with, while the window is built.
    struct StartRead {
        std::future<std::optional<OpenedDesign>> design;
        std::future<Curves> curves;
        Awaited<bool> work;  // the reading and its computation
    };
    static StartRead ReadAtStart(const QString& path);
    bool OpenAtStart(StartRead read, const QString& path);
    // Reads a measurement and makes it way i's impedance or response.
    bool UseMeasurement(int way, design::MeasurementKind kind, const QString& path);
    // Saves to the document's file, or asks for one. False when not saved.
    // Before a file that someone else wrote since it was opened or saved
    // here is overwritten, the user is asked.
    bool Save();
    bool SaveAs(const QString& path);
    // Writes a plot as PNG or SVG (by the file's suffix; without one, as
    // chosen, with the suffix added), or the parts list as CSV. A file that
    // cannot be written is reported; false then.
    bool ExportPlotTo(Plot* plot, QString path, bool svgChosen = false);
    bool ExportPartsTo(QString path);
    // All ways' schematics as shown, as SVG or (by the suffix, else the
    // choice) PNG.
    bool ExportSchematicTo(QString path, bool svgChosen = true);
    SchematicView& Schematic(int i);
    // Offers to restore the recovery copies left by a crash; true if one was.
    bool OfferRecovery();
    // Writes the recovery copy now if there are unsaved changes (the timer's work).
    bool WriteRecoveryCopy();

    Document& Doc() { return *document_; }
    Plot& MagnitudePlot() { return *magnitude_; }
    Plot& PhasePlot() { return *phase_; }
    Plot& ImpedancePlot() { return *impedance_; }
    Plot& GroupDelayPlot() { return *groupDelay_; }  // beside the phase, as it is
    // Way i's settings and parts (built now if their tab was not shown yet).
    WayEditor& Way(int i);
    // Way i's driver from its parameters, its box and its baffle.
    DriverEditor& Driver(int i);
    // The boxed drivers' own plots: level, cone excursion, port air velocity
    // and impedance, on the Box tab beside the crossover's plots.
    // The tab is built when it is first shown or asked for, and filled with
    // the curves shown while it is shown or when asked for.
    Plot& BoxLevelPlot() {
        EnsureBoxes();
        return *boxLevel_;
    }
    Plot& ExcursionPlot() {
        EnsureBoxes();
        return *excursion_;
    }
    Plot& PortVelocityPlot() {
        EnsureBoxes();
        return *portVelocity_;
    }
    Plot& BoxImpedancePlot() {
        EnsureBoxes();
        return *boxImpedance_;
    }
    QTabWidget& PlotTabs() { return *plotTabs_; }
    // The Box tab's drive: volts at the terminals, metres on axis, half space.
    QDoubleSpinBox& DriveVolts() {
        EnsureBoxes();
        return *volts_;
    }
    QDoubleSpinBox& DriveMetres() {
        EnsureBoxes();
        return *metres_;
    }
    QComboBox& DriveSpace() {
        EnsureBoxes();
        return *space_;
    }
    QString DriveMessage() const;
    PartsTable& Parts(int i);
    Compute& Computer() { return *compute_; }
    // The amplifier and tolerance settings, and the spread's worker.
    AnalysisPanel& Analysis() { return *analysis_; }
    SpreadWorker& Spreader() { return *spread_; }
    // Optimises the design's parts for each way's own alignment, with a
    // progress dialog that can cancel it; the result is one undoable change.
    void OptimiseDesign();
    Optimiser& Optimising();
    Recovery& RecoveryCopy() { return *recovery_; }
    QStringList RecentFiles() const;
    QTimer& RecoveryTimer() { return *recoveryTimer_; }
    // What keeps the design from being computed; empty when nothing does.
    QString Problem() const;
    // The warning beside the sum (some ways measured, others not); empty when none.
    QString SumWarning() const;

    void setVisible(bool visible) override;

  signals:
    // The plots show the curves of the design as it is now.
    void PlotsUpdated();
    // The spread's band was shown, or emptied (a change, a cancel, a failure).
    void SpreadUpdated();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // A design read, with its files, becomes the document's.
    void Adopt(const OpenedDesign& opened, const QString& path);
    void BuildMenus();
    void BuildWay(int i);
    void BuildDriver(int i);
    void BuildCentral();
    void Retranslate();
    void ShowDesign();
    void ShowCurves(const Curves& curves);
    void ShowStress(std::size_t way);
    void ShowTolerances(std::size_t way);
    void EditTolerance(int way, const QString& part, const QString& text);
    // Empties the band and computes it again when it is on.
    void UpdateSpread();
    void ShowSpread(const design::SpreadResult& result);
    void ClearSpread();
    void ShowBoxes(const Curves& curves);
    void EnsureBoxes();
    void BuildBoxes();
    void FillBoxes();
    void RetranslateBoxes();
    void NameUndoActions();
    void ShowDriver(int i);
    void RequestCurves();
    void CancelComputation();
    void UpdateTitle();
    void AddRecent(const QString& path);
    void FillRecentMenu();
    bool MaybeKeepChanges();  // false: the user cancelled
    void Refuse(const QString& path, const QString& reason);
    void NewDesign();
    void OpenDialog();
    bool SaveAsDialog();
    void ExportPlot(Plot* plot);
    void ExportCsv();
    void ExportSchematic();
    void ShowSchematics(const std::vector<design::Schematic>& schematics);
    void CopyParts();
    int CurrentWay() const;

    Document* document_;
    Compute* compute_;
    SpreadWorker* spread_;
    Recovery* recovery_;
    QTimer* recoveryTimer_;

    QSpinBox* ways_ = nullptr;
    QComboBox* partsChoice_ = nullptr;
    QComboBox* series_ = nullptr;
    QLabel* waysLabel_ = nullptr;
    QLabel* partsChoiceLabel_ = nullptr;
    QLabel* seriesLabel_ = nullptr;
    QDoubleSpinBox* wire_ = nullptr;
    QLabel* wireLabel_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QLabel* problem_ = nullptr;  // why the plots do not follow the design
    QLabel* sumWarning_ = nullptr;
    // Shown while a computation takes long, with a button that cancels it.
    QWidget* busy_ = nullptr;
    QTimer* busyTimer_ = nullptr;
    std::vector<WayEditor*> editors_;
    std::vector<DriverEditor*> drivers_;
    std::vector<design::DriverReport> drivers_shown_;  // of the curves shown
    QTabWidget* plotTabs_ = nullptr;
    QWidget* boxPage_ = nullptr;  // the Box tab's page, empty until first shown
    bool boxesStale_ = false;     // the Box tab's plots not filled with the curves shown
    Plot* boxLevel_ = nullptr;
    Plot* excursion_ = nullptr;
    Plot* portVelocity_ = nullptr;
    Plot* boxImpedance_ = nullptr;
    // How the Box tab's drivers are driven and heard (a setting of the view).
    QDoubleSpinBox* volts_ = nullptr;
    QDoubleSpinBox* metres_ = nullptr;
    QComboBox* space_ = nullptr;
    QLabel* driveLabel_ = nullptr;
    QLabel* driveMessage_ = nullptr;
    QLabel* boxNote_ = nullptr;
    std::vector<PartsTable*> parts_;
    std::vector<design::WayBill> parts_shown_;  // of the curves shown
    // The stress of the parts shown, and the corners' spread.
    std::vector<std::vector<design::PartStress>> stress_shown_;
    double stress_volts_ = 0;
    design::Signal stress_signal_ = design::Signal::Sine;
    QString stress_error_;
    QStringList corners_shown_;
    // The parts given a tolerance of their own; the window's, not the design's.
    std::vector<design::PartTolerance> part_tolerances_;
    AnalysisPanel* analysis_ = nullptr;
    std::vector<SchematicView*> schematics_;
    std::vector<design::Schematic> schematics_shown_;  // of the curves shown
    Plot* magnitude_ = nullptr;
    Plot* phase_ = nullptr;
    Plot* groupDelay_ = nullptr;
    Plot* impedance_ = nullptr;
    bool shown_ = false;                   // once: the first frame waits for the first curves
    std::future<Curves> start_curves_;     // of the design opened at start, being computed
    Awaited<bool> start_work_;             // that reading and computation
    std::vector<QString> warnings_shown_;  // of each way, with the curves shown
    QMenu* recentMenu_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    Optimiser* optimiser_ = nullptr;  // made when first asked for
    bool showing_ = false;            // filling the widgets from the model: no edits
};

}  // namespace kordax::projektant
