// The designer window driven as a user drives it: fields typed into, menus,
// files opened, saved, dropped and refused, the recovery copy after a crash.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QUndoStack>
#include <QUrl>
#include <QWheelEvent>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <optional>

#include "design/optimise.h"
#include "design/response.h"
#include "projektant/Compute.h"
#include "projektant/DesignAccess.h"
#include "projektant/Document.h"
#include "projektant/Edits.h"
#include "projektant/Language.h"
#include "projektant/MainWindow.h"
#include "projektant/Optimiser.h"
#include "projektant/PartsTable.h"
#include "projektant/Plot.h"
#include "projektant/Recovery.h"
#include "projektant/SchematicView.h"
#include "projektant/WayEditor.h"

namespace kordax::projektant {
namespace {

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Answers the message boxes that come up with the button whose text
// contains `button`, and keeps what they said.
class Answerer {
  public:
    explicit Answerer(QString button) : button_(std::move(button)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box == answered_) return;
            answered_ = box;
            texts_ << box->text() + '\n' + box->informativeText();
            for (QAbstractButton* b : box->buttons()) {
                if (b->text().remove('&').contains(button_)) {
                    b->click();
                    return;
                }
            }
            box->reject();
        });
        poll_.start(10);
    }
    const QStringList& Texts() const { return texts_; }

  private:
    QString button_;
    QTimer poll_;
    QStringList texts_;
    QMessageBox* answered_ = nullptr;
};

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // The examples, copied: saving must never touch the repository's.
        for (const char* name :
             {"two-way.json", "woofer.zma", "woofer.frd", "tweeter.zma", "tweeter.frd"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(KORDAX_SOURCE_DIR "/examples/") + name,
                                    dir_.filePath(name)));
        NewWindow();
    }
    void TearDown() override {
        if (window_) window_->Doc().Undo().setClean();  // no question at the end
        window_.reset();
    }

    void NewWindow() {
        window_ = std::make_unique<MainWindow>(dir_.filePath("recovery"));
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        Settle();
    }

    // Waits until the plots show the design as it is now.
    void Settle() {
        for (int i = 0; i < 500 && window_->Computer().Busy(); ++i) QTest::qWait(5);
        ASSERT_FALSE(window_->Computer().Busy());
        QApplication::processEvents();
    }

    QDoubleSpinBox* Number(int way, WayEditor::Field field) {
        return static_cast<QDoubleSpinBox*>(window_->Way(way).FieldWidget(field));
    }
    // Types a new value into a field as a user does: select all, type the digits.
    void Type(int way, WayEditor::Field field, const QString& text) {
        QDoubleSpinBox* spin = Number(way, field);
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, text);
    }

    // The window's woofer magnitude curve, the engine's response of the same
    // design, both at the plotted frequencies.
    design::Response EngineResponse() {
        const design::Design& d = window_->Doc().Model();
        const std::vector<design::WayFiles> files = design::LoadFiles(d, "");
        return design::Compute(d, files, design::LogFrequencies(20, 20000, Compute::kPoints));
    }
    void ExpectPlotsShowTheEngine() {
        const design::Response r = EngineResponse();
        for (std::size_t w = 0; w < r.ways.size(); ++w) {
            const QList<QPointF> level = window_->MagnitudePlot().CurvePoints(static_cast<int>(w));
            ASSERT_EQ(level.size(), static_cast<qsizetype>(r.hz.size()));
            for (std::size_t i = 0; i < r.hz.size(); i += 37) {
                EXPECT_DOUBLE_EQ(level[static_cast<qsizetype>(i)].x(), r.hz[i]);
                EXPECT_NEAR(level[static_cast<qsizetype>(i)].y(),
                            20 * std::log10(std::abs(r.ways[w].acoustic[i])), 1e-9);
            }
        }
        const QList<QPointF> z =
            window_->ImpedancePlot().CurvePoints(window_->ImpedancePlot().CurveCount() - 1);
        for (std::size_t i = 0; i < r.hz.size(); i += 37)
            EXPECT_NEAR(z[static_cast<qsizetype>(i)].y(), std::abs(r.impedance[i]), 1e-9);
    }

    QTemporaryDir dir_;
    std::unique_ptr<MainWindow> window_;
};

TEST_F(WindowTest, StartsWithATwoWayDesignPlotted) {
    EXPECT_EQ(window_->Doc().WayCount(), 2);
    EXPECT_EQ(window_->MagnitudePlot().CurveCount(), 3);  // woofer, tweeter, sum
    ExpectPlotsShowTheEngine();
    // The new design's Linkwitz-Riley pair into 8 Ω: each way −6.02 dB at the
    // 2.5 kHz corner and the sum flat at 0 dB, as that alignment is defined.
    EXPECT_NEAR(window_->MagnitudePlot().ValueAt(0, 2500), -6.02, 0.02);
    EXPECT_NEAR(window_->MagnitudePlot().ValueAt(1, 2500), -6.02, 0.02);
    for (double f : {100.0, 1000.0, 2500.0, 6000.0, 15000.0})
        EXPECT_NEAR(window_->MagnitudePlot().ValueAt(2, f), 0, 0.01) << f;
    EXPECT_FALSE(window_->isWindowModified());
}

TEST_F(WindowTest, TheFirstFrameShowsEveryPlotWithTheDesignsCurves) {
    // Shown, and nothing run after it: the window has waited for its
    // curves, every plot has them and is drawn from the first frame on (the
    // boxed drivers' are on a tab not shown).
    MainWindow fresh(dir_.filePath("recovery-fresh"));
    fresh.show();
    int plots = 0;
    for (Plot* p : fresh.findChildren<Plot*>()) {
        if (fresh.PlotTabs().widget(1)->isAncestorOf(p)) continue;
        ++plots;
        EXPECT_TRUE(p->updatesEnabled());
        EXPECT_EQ(p->CurveCount(), 3);  // two ways and the sum, or the total
    }
    EXPECT_EQ(plots, 4);  // the response, the phase, the group delay, the impedance
    const design::Response r = EngineResponse();  // window_ has the same new design
    const QList<QPointF> sumPhase = fresh.PhasePlot().CurvePoints(2);
    ASSERT_EQ(sumPhase.size(), static_cast<qsizetype>(r.hz.size()));
    for (std::size_t i = 0; i < r.hz.size(); i += 37)
        EXPECT_NEAR(sumPhase[static_cast<qsizetype>(i)].y(),
                    std::arg(r.sum[i]) * 180 / std::numbers::pi, 1e-9);
    fresh.close();
}

// A design named on the command line is opened before the first frame, read
// off the window's thread while the window is built; a file that cannot be
// read, or a recovery copy to offer, leave it to the window once shown.
TEST_F(WindowTest, ADesignNamedAtStartIsInTheFirstFrame) {
    const QString example = dir_.filePath("two-way.json");
    {
        MainWindow::StartRead read = MainWindow::ReadAtStart(example);
        MainWindow started(dir_.filePath("recovery-started"));
        ASSERT_TRUE(started.OpenAtStart(std::move(read), example));
        started.show();
        EXPECT_EQ(started.Doc().FilePath(), QFileInfo(example).absoluteFilePath());
        EXPECT_FALSE(started.isWindowModified());
        // The example's curves, as the engine computes them, in all three plots.
        const design::Design& d = started.Doc().Model();
        const design::Response r = design::Compute(
            d, design::LoadFiles(d, ""), design::LogFrequencies(20, 20000, Compute::kPoints));
        const QList<QPointF> level = started.MagnitudePlot().CurvePoints(2);
        const QList<QPointF> phase = started.PhasePlot().CurvePoints(2);
        const QList<QPointF> z = started.ImpedancePlot().CurvePoints(2);
        ASSERT_EQ(level.size(), static_cast<qsizetype>(r.hz.size()));
        ASSERT_EQ(phase.size(), level.size());
        ASSERT_EQ(z.size(), level.size());
        for (std::size_t i = 0; i < r.hz.size(); i += 37) {
            const auto k = static_cast<qsizetype>(i);
            EXPECT_NEAR(level[k].y(), 20 * std::log10(std::abs(r.sum[i])), 1e-9);
            EXPECT_NEAR(phase[k].y(), std::arg(r.sum[i]) * 180 / std::numbers::pi, 1e-9);
            EXPECT_NEAR(z[k].y(), std::abs(r.impedance[i]), 1e-9);
        }
        started.close();
    }
    // Nothing done, nothing said: a file that is not a design, a .zma (for
    // a way, once the window is up), and a start with a recovery copy.
    QFile bad(dir_.filePath("bad.json"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("{ not json");
    bad.close();
    for (const QString& path : {bad.fileName(), dir_.filePath("woofer.zma")}) {
        MainWindow started(dir_.filePath("recovery-started"));
        EXPECT_FALSE(started.OpenAtStart(MainWindow::ReadAtStart(path), path))
            << path.toStdString();
        EXPECT_TRUE(started.Doc().FilePath().isEmpty());
    }
    auto crashed = std::make_unique<MainWindow>(dir_.filePath("recovery-crashed"));
    crashed->Doc().SetWayCount(3, "ways");
    ASSERT_TRUE(crashed->WriteRecoveryCopy());
    crashed.reset();  // gone without closing: its copy stays
    MainWindow started(dir_.filePath("recovery-crashed"));
    EXPECT_FALSE(started.OpenAtStart(MainWindow::ReadAtStart(example), example));
    EXPECT_TRUE(started.Doc().FilePath().isEmpty());
}

// A screen of 1024 by 768 (a netbook, a projector) takes the whole window
// with its frame, and the plots' texts are whole there.
TEST_F(WindowTest, PlotsShowTheirTextsWholeInASmallWindow) {
    window_->resize(960, 500);
    QApplication::processEvents();
    EXPECT_LE(window_->height(), 540);
    EXPECT_LE(window_->width(), 1000);
    for (Plot* plot : {&window_->MagnitudePlot(), &window_->PhasePlot(), &window_->GroupDelayPlot(),
                       &window_->ImpedancePlot()}) {
        QStringList texts;
        for (QGraphicsItem* item : plot->View()->scene()->items())
            if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible())
                texts << text->toPlainText();
        EXPECT_GE(texts.size(), 6) << plot->accessibleName().toStdString();
        for (const QString& t : texts)
            EXPECT_FALSE(t.contains(QChar(0x2026)) || t.contains(QLatin1String("...")))
                << plot->accessibleName().toStdString() << ": " << t.toStdString();
    }
}

// Nothing of the left pane lies over anything else or runs off its right
// edge, at the window's first size and a small one, in both languages: the
// parts' stress note under the table (three lines when the pane is narrow)
// takes the room it needs, and the amplifier's and spread's rows fit the
// pane's width without a scroll bar.
TEST_F(WindowTest, TheLeftPaneFitsItsTextsWithoutOverlapsOrScrolling) {
    const auto expect_fits = [&](const char* what) {
        QApplication::processEvents();
        PartsTable& parts = window_->Parts(0);
        QLabel* note = nullptr;
        for (QLabel* label : parts.findChildren<QLabel*>())
            if (label->text() == parts.StressNote()) note = label;
        ASSERT_NE(note, nullptr) << what;
        ASSERT_FALSE(note->text().isEmpty()) << what;
        const QRect table = parts.Table()->geometry();
        EXPECT_FALSE(table.intersects(note->geometry())) << what;
        EXPECT_GE(note->height(), note->heightForWidth(note->width())) << what;
        EXPECT_LE(note->geometry().bottom(), parts.height()) << what;
        auto* pane = window_->findChild<QScrollArea*>("analysisScroll");
        ASSERT_NE(pane, nullptr);
        EXPECT_EQ(pane->horizontalScrollBar()->maximum(), 0) << what;
    };
    expect_fits("en, first size");
    window_->resize(960, 500);
    expect_fits("en, small");
    QTranslator* sr = InstallLanguage(*QCoreApplication::instance(), "sr");
    ASSERT_NE(sr, nullptr);
    expect_fits("sr, small");
    window_->resize(1280, 820);
    expect_fits("sr, first size");
    QCoreApplication::removeTranslator(sr);
    delete sr;
}

// A wheel turned over a field on the way to the bottom of the pane scrolls
// the pane and leaves the field alone; in a field the user has clicked or
// tabbed into, it steps the value as it always did.
TEST_F(WindowTest, TheWheelScrollsPastFieldsItDoesNotChange) {
    window_->resize(960, 500);
    QApplication::processEvents();
    QDoubleSpinBox* frequency = Number(0, WayEditor::kFrequency);
    auto* order = static_cast<QSpinBox*>(window_->Way(0).FieldWidget(WayEditor::kOrder));
    auto* type = static_cast<QComboBox*>(window_->Way(0).FieldWidget(WayEditor::kPass));
    QScrollArea* pane = nullptr;
    for (QWidget* w = frequency; w && !pane; w = w->parentWidget())
        pane = qobject_cast<QScrollArea*>(w);
    ASSERT_NE(pane, nullptr);
    ASSERT_GT(pane->verticalScrollBar()->maximum(), 0);  // a pane that scrolls
    window_->findChild<QTabBar*>()->setFocus();
    const auto wheel = [](QWidget* w, int notches) {
        const QPointF at = QPointF(w->rect().center());
        QWheelEvent event(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &event);
    };
    const double hz = frequency->value();
    const int orderBefore = order->value(), typeBefore = type->currentIndex();
    const int top = pane->verticalScrollBar()->value();
    wheel(frequency, 3);
    wheel(order, -3);
    wheel(type, 3);
    Settle();
    EXPECT_EQ(frequency->value(), hz);
    EXPECT_EQ(order->value(), orderBefore);
    EXPECT_EQ(type->currentIndex(), typeBefore);
    EXPECT_NE(pane->verticalScrollBar()->value(), top);
    EXPECT_FALSE(frequency->hasFocus());
    EXPECT_FALSE(window_->Doc().IsModified());
    // Clicked into, the field takes the wheel.
    frequency->setFocus();
    wheel(frequency, 1);
    Settle();
    EXPECT_NE(frequency->value(), hz);
    EXPECT_TRUE(window_->Doc().IsModified());
}

// A decimal comma, as a Serbian builder writes it, is the decimal point in
// every number field: 6,5 Ω was 65 Ω (the comma dropped as a thousands
// separator), 0,8 mm of wire 8 mm.
TEST_F(WindowTest, ADecimalCommaTypedIsTheDecimalPoint) {
    Type(0, WayEditor::kOhms, "6,5");
    QTest::keyClick(Number(0, WayEditor::kOhms), Qt::Key_Tab);
    Settle();
    EXPECT_DOUBLE_EQ(Number(0, WayEditor::kOhms)->value(), 6.5);
    EXPECT_DOUBLE_EQ(window_->Doc().Model().ways[0].filter.ohms, 6.5);
    auto* wire = window_->findChild<QDoubleSpinBox*>("wire");
    ASSERT_NE(wire, nullptr);
    wire->setFocus();
    wire->selectAll();
    QTest::keyClicks(wire, "0,8");
    QTest::keyClick(wire, Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(wire->value(), 0.8);
    // Pasted, as copied from a datasheet.
    QApplication::clipboard()->setText(QStringLiteral("4,7"));
    QDoubleSpinBox* ohms = Number(0, WayEditor::kOhms);
    ohms->setFocus();
    ohms->selectAll();
    QTest::keySequence(ohms, QKeySequence::Paste);
    QTest::keyClick(ohms, Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(ohms->value(), 4.7);
    // By the field's menu (its Paste action pastes into the line itself),
    // and into the wire field too.
    QApplication::clipboard()->setText(QStringLiteral("2,2"));
    for (QDoubleSpinBox* field : {ohms, wire}) {
        ASSERT_NE(field, nullptr);
        field->setFocus();
        field->selectAll();
        field->findChild<QLineEdit*>()->paste();
        QTest::keyClick(field, Qt::Key_Tab);
        EXPECT_DOUBLE_EQ(field->value(), 2.2) << field->objectName().toStdString();
    }
    // A comma where the field can take no decimals is refused, not a 0.
    auto* order = static_cast<QSpinBox*>(window_->Way(0).FieldWidget(WayEditor::kOrder));
    order->setFocus();
    order->selectAll();
    QTest::keyClicks(order, "2,");
    EXPECT_EQ(order->text(), "2");
}

// The Box tab of a design without a driver from its parameters says why its
// plots are empty, and no more once one is there.
TEST_F(WindowTest, TheBoxTabSaysWhyItIsEmpty) {
    ASSERT_TRUE(window_->OpenFile(dir_.filePath("two-way.json")));
    Settle();
    window_->PlotTabs().setCurrentIndex(1);
    QApplication::processEvents();
    Settle();
    auto* note = window_->findChild<QLabel*>("boxNote");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(note->text().contains("Thiele-Small")) << note->text().toStdString();
    EXPECT_EQ(window_->BoxLevelPlot().CurveCount(), 0);
    ASSERT_TRUE(
        window_->OpenFile(QStringLiteral(KORDAX_SOURCE_DIR "/examples/two-way-datasheet.json")));
    Settle();
    QApplication::processEvents();
    EXPECT_GT(window_->BoxLevelPlot().CurveCount(), 0);
    EXPECT_FALSE(note->isVisible());
}

TEST_F(WindowTest, TypingAFrequencyReplotsAndUndoTakesTheWholeNumberBack) {
    const QList<QPointF> before = window_->MagnitudePlot().CurvePoints(0);
    Type(0, WayEditor::kFrequency, "1200");
    Settle();
    EXPECT_EQ(window_->Doc().Model().ways[0].filter.f1, 1200);
    EXPECT_TRUE(window_->isWindowModified());
    ExpectPlotsShowTheEngine();
    // The woofer's corner moved: −6.02 dB now at 1.2 kHz.
    EXPECT_NEAR(window_->MagnitudePlot().ValueAt(0, 1200), -6.02, 0.02);
    const QList<QPointF> after = window_->MagnitudePlot().CurvePoints(0);
    EXPECT_NE(after, before);

    // The four digits were one edit.
    EXPECT_EQ(window_->Doc().Undo().count(), 1);
    QTest::keySequence(window_.get(), QKeySequence::Undo);
    Settle();
    EXPECT_EQ(window_->Doc().Model().ways[0].filter.f1, 2500);
    EXPECT_EQ(Number(0, WayEditor::kFrequency)->value(), 2500);
    EXPECT_EQ(window_->MagnitudePlot().CurvePoints(0), before);
    EXPECT_FALSE(window_->isWindowModified());

    QTest::keySequence(window_.get(), QKeySequence::Redo);
    Settle();
    EXPECT_EQ(window_->Doc().Model().ways[0].filter.f1, 1200);
    EXPECT_EQ(window_->MagnitudePlot().CurvePoints(0), after);
}

TEST_F(WindowTest, EveryKindOfEditIsUndoneAndRedone) {
    // Each edit, undone, gives the design before it; redone, the design after it.
    const std::vector<std::function<void()>> edits = {
        [&] {
            static_cast<QComboBox*>(window_->Way(0).FieldWidget(WayEditor::kAlignment))
                ->setCurrentIndex(0);
        },
        [&] { window_->Way(1).FieldWidget(WayEditor::kInverted)->setProperty("checked", true); },
        [&] { Number(1, WayEditor::kLPad)->setValue(3); },
        [&] { window_->findChild<QComboBox*>("series")->setCurrentIndex(0); },
        [&] { window_->Doc().SetWayCount(3, "ways"); },
        [&] { window_->Doc().SetPartsChoice(2, "parts"); },
    };
    for (std::size_t i = 0; i < edits.size(); ++i) {
        const design::Design before = window_->Doc().Model();
        edits[i]();
        Settle();
        const design::Design after = window_->Doc().Model();
        EXPECT_FALSE(after == before) << "edit " << i;
        window_->Doc().Undo().undo();
        EXPECT_TRUE(window_->Doc().Model() == before) << "edit " << i;
        window_->Doc().Undo().redo();
        EXPECT_TRUE(window_->Doc().Model() == after) << "edit " << i;
    }
    Settle();
    ExpectPlotsShowTheEngine();
    EXPECT_EQ(window_->MagnitudePlot().CurveCount(), 4);  // three ways and the sum
}

// Optimise: the engine's result for the design, applied as one undoable
// change, the plots following it; a cancelled run changes nothing.
TEST_F(WindowTest, OptimiseIsOneUndoableStepAndCanBeCancelled) {
    ASSERT_TRUE(window_->OpenFile(dir_.filePath("two-way.json")));
    Settle();
    const design::Design before = window_->Doc().Model();
    const int steps = window_->Doc().Undo().count();
    QSignalSpy finished(&window_->Optimising(), &Optimiser::Finished);
    window_->findChild<QAction*>("optimiseAction")->trigger();
    ASSERT_TRUE(finished.wait(20000));
    Settle();
    const design::Design after = window_->Doc().Model();
    EXPECT_EQ(window_->Doc().Undo().count(), steps + 1);
    const std::vector<design::WayFiles> files = design::LoadFiles(before, "");
    const design::OptimiseResult engine =
        design::Optimise(before, files, design::OwnTargets(before));
    EXPECT_TRUE(after == engine.rounded);
    EXPECT_EQ(after.ways[0].set_parts.size(), 4u);
    ExpectPlotsShowTheEngine();
    window_->Doc().Undo().undo();
    EXPECT_TRUE(window_->Doc().Model() == before);
    Settle();
    ExpectPlotsShowTheEngine();

    QSignalSpy cancelled(&window_->Optimising(), &Optimiser::Cancelled);
    window_->OptimiseDesign();
    window_->Optimising().Cancel();
    ASSERT_TRUE(cancelled.wait(20000));
    EXPECT_TRUE(window_->Doc().Model() == before);
    EXPECT_EQ(window_->Doc().Undo().index(), steps);
}

// A design of the new alignments shows them in the way editor.
TEST_F(WindowTest, TheWayEditorOffersEveryAlignment) {
    const auto* box = static_cast<QComboBox*>(window_->Way(0).FieldWidget(WayEditor::kAlignment));
    ASSERT_EQ(box->count(), static_cast<int>(std::size(design::kEveryAlignment)));
    for (int i = 0; i < box->count(); ++i) EXPECT_FALSE(box->itemText(i).isEmpty()) << i;
    design::Design d = window_->Doc().Model();
    d.ways[0].filter.order = 3;
    d.ways[0].filter.alignment = design::Alignment::Legendre;
    window_->Doc().Apply(d, "legendre");
    Settle();
    EXPECT_EQ(box->currentText(), "Legendre");
    EXPECT_TRUE(window_->Problem().isEmpty());
    ExpectPlotsShowTheEngine();
}

TEST_F(WindowTest, ADesignThatCannotBeComputedEmptiesThePlotsAndPartsAndSaysWhy) {
    const QList<QPointF> before = window_->MagnitudePlot().CurvePoints(0);
    ASSERT_GT(window_->Parts(0).Table()->rowCount(), 0);
    // A Zobel needs the voice coil's Le, which a resistor load does not have:
    // nothing of the design before may stay in view.
    window_->Way(0).FieldWidget(WayEditor::kZobel)->setProperty("checked", true);
    Settle();
    EXPECT_TRUE(window_->Problem().contains("Le")) << window_->Problem().toStdString();
    EXPECT_EQ(window_->MagnitudePlot().CurveCount(), 0);
    EXPECT_EQ(window_->PhasePlot().CurveCount(), 0);
    EXPECT_EQ(window_->ImpedancePlot().CurveCount(), 0);
    EXPECT_EQ(window_->Parts(0).Table()->rowCount(), 0);
    EXPECT_EQ(window_->Parts(1).Table()->rowCount(), 0);
    // No note of stress figures that are not there.
    EXPECT_EQ(window_->Parts(0).StressNote(), "");
    EXPECT_EQ(window_->Parts(1).StressNote(), "");
    Number(0, WayEditor::kLe)->setValue(0.9);
    Settle();
    EXPECT_TRUE(window_->Problem().isEmpty());
    EXPECT_NE(window_->MagnitudePlot().CurvePoints(0), before);
    EXPECT_GT(window_->Parts(0).Table()->rowCount(), 0);
    EXPECT_TRUE(window_->Parts(0).StressNote().startsWith("Stress at 28.28 V rms"));
    ExpectPlotsShowTheEngine();
}

TEST_F(WindowTest, SaveOpenSaveGivesTheSameFile) {
    ASSERT_TRUE(window_->OpenFile(dir_.filePath("two-way.json")));
    Settle();
    ExpectPlotsShowTheEngine();
    Type(1, WayEditor::kLPad, "3");
    ASSERT_TRUE(window_->SaveAs(dir_.filePath("a.json")));
    EXPECT_FALSE(window_->isWindowModified());
    const QByteArray a = ReadAll(dir_.filePath("a.json"));
    // The measurements beside it are named relatively.
    EXPECT_TRUE(a.contains("\"file\": \"woofer.zma\"")) << a.constData();
    EXPECT_TRUE(a.contains("\"lpad_db\": 3.0")) << a.constData();

    ASSERT_TRUE(window_->OpenFile(dir_.filePath("a.json")));
    ASSERT_TRUE(window_->SaveAs(dir_.filePath("b.json")));
    EXPECT_EQ(ReadAll(dir_.filePath("b.json")), a);

    // Saved into another folder, the files are still found.
    ASSERT_TRUE(QDir(dir_.path()).mkdir("elsewhere"));
    ASSERT_TRUE(window_->SaveAs(dir_.filePath("elsewhere/c.json")));
    ASSERT_TRUE(window_->OpenFile(dir_.filePath("elsewhere/c.json")));
    Settle();
    EXPECT_TRUE(window_->Problem().isEmpty()) << window_->Problem().toStdString();
    ExpectPlotsShowTheEngine();
    EXPECT_EQ(window_->RecentFiles().value(0), dir_.filePath("elsewhere/c.json"));
    EXPECT_EQ(window_->RecentFiles().value(1), dir_.filePath("b.json"));
}

TEST_F(WindowTest, AMalformedFileIsRefusedWithItsLineAndTheDesignStays) {
    Type(0, WayEditor::kFrequency, "2000");  // unsaved work that must survive
    Settle();
    const design::Design before = window_->Doc().Model();
    const int undoSteps = window_->Doc().Undo().count();
    // The example design with one text replaced (the first time it occurs).
    const QByteArray example = ReadAll(dir_.filePath("two-way.json"));
    auto Design = [&](const char* from, const char* to) {
        QByteArray text = example;
        const qsizetype at = text.indexOf(from);
        EXPECT_GE(at, 0) << from;
        return text.replace(at, qsizetype(strlen(from)), to);
    };
    struct Case {
        const char* file;
        QByteArray text;
        const char* reason;  // what the message must say
    };
    const Case cases[] = {
        {"syntax.json", "{\n  \"version\": 1,\n  \"ways\": [\n    {,\n", "syntax.json:4"},
        {"newer.json", R"({"format": "kordax-design", "version": 99, "ways": []})", "99"},
        {"key.json", R"({"version": 1, "ways": [{"filtre": {}}]})", "ways[0]"},
        {"empty.json", "", "empty.json"},
        {"text.zma", "* header\n100 8 0\n200 8.1 5\nhello there\n400 8.3 9\n", "text.zma:4"},
        {"order.frd", "100 85 0\n200 86 0\n150 86 0\n", "order.frd:3"},
        {"short.zma", "100 8\n200 8.1\n", "short.zma:1"},  // an impedance needs its phase
        // A .txt or .csv is what its header says; one that says nothing is refused.
        {"either.txt", "100 8 0\n200 8.1 5\n", "does not say whether"},
        {"bad.csv", "freq,spl,phase\n100,85,0\nhello\n", "bad.csv:3"},
        {"missing.zma", QByteArray(), "missing.zma"},
        // Designs the engine cannot compute, or the fields cannot show.
        {"order7.json", Design("\"order\": 4", "\"order\": 7"), "order 7"},
        {"negative.json", Design("\"f1\": 2500.0", "\"f1\": -100"), "corner frequency"},
        {"nozma.json", Design("\"woofer.zma\"", "\"gone.zma\""), "gone.zma"},
        {"beyond.json", Design("\"zobel_k\": 1.25", "\"zobel_k\": 20"), "ways[0].zobel_k"},
        {"wire.json", Design("\"wire_mm\": 1.0", "\"wire_mm\": 9"), "ways[0].parts.wire_mm"},
        {"far.json", Design("\"f1\": 2500.0", "\"f1\": 2e6"), "ways[0].filter.f1"},
    };
    for (const Case& c : cases) {
        const QString path = dir_.filePath(c.file);
        if (QByteArray(c.file) != "missing.zma") {
            ASSERT_TRUE(WriteFile(path, c.text));
        }
        Answerer answer("OK");  // a refused file is refused before any question
        EXPECT_FALSE(window_->OpenFile(path)) << c.file;
        ASSERT_EQ(answer.Texts().size(), 1) << c.file;
        EXPECT_TRUE(answer.Texts()[0].contains(c.reason)) << answer.Texts()[0].toStdString();
        EXPECT_TRUE(window_->Doc().Model() == before) << c.file;
        EXPECT_EQ(window_->Doc().Undo().count(), undoSteps) << c.file;
        EXPECT_TRUE(window_->isWindowModified()) << c.file;
    }
}

TEST_F(WindowTest, DroppedMeasurementsBecomeTheWaysFiles) {
    auto drop = [&](const QString& path) {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(200, 200), Qt::CopyAction, &mime, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(window_.get(), &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent event(QPointF(200, 200), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window_.get(), &event);
        QApplication::processEvents();
        Settle();
    };
    drop(dir_.filePath("woofer.zma"));  // onto the woofer's tab, which is shown
    const design::Way woofer = window_->Doc().Model().ways[0];
    EXPECT_EQ(woofer.load.kind, design::LoadKind::Measured);
    EXPECT_EQ(QString::fromStdString(woofer.load.file), dir_.filePath("woofer.zma"));
    drop(dir_.filePath("woofer.frd"));
    EXPECT_EQ(QString::fromStdString(window_->Doc().Model().ways[0].response_file),
              dir_.filePath("woofer.frd"));
    ExpectPlotsShowTheEngine();
    // A design dropped replaces the design (after asking about the changes).
    Answerer discard("Discard");
    drop(dir_.filePath("two-way.json"));
    EXPECT_EQ(window_->Doc().FilePath(), dir_.filePath("two-way.json"));
    EXPECT_EQ(discard.Texts().size(), 1);
}

// The files builders have: a response of level alone (a datasheet's curve,
// decimal commas) and an impedance as real and imaginary parts, opened as
// Browse opens them; then the way's phase, tails and offset, each an undoable
// edit the plots follow, against closed forms.
TEST_F(WindowTest, LevelOnlyAndRealImaginaryFilesWithThePhaseAndTimingOfAWay) {
    // A second-order Butterworth high-pass at 1 kHz, 200 Hz to 40 kHz:
    // minimum phase, so its phase follows from its level.
    const auto highpass = [](double hz) {
        const std::complex<double> s(0, hz / 1000);
        return s * s / (s * s + std::sqrt(2.0) * s + 1.0);
    };
    const auto level_file = [&](double from, double to) {
        QByteArray text = "* traced from a datasheet\nFreq(Hz);SPL(dB)\n";
        for (double hz = from; hz <= to * 1.0001; hz *= std::pow(10.0, 0.01))
            text += QByteArray::number(hz, 'f', 3).replace('.', ',') + ';' +
                    QByteArray::number(20 * std::log10(std::abs(highpass(hz))), 'f', 5)
                        .replace('.', ',') +
                    '\n';
        return text;
    };
    ASSERT_TRUE(WriteFile(dir_.filePath("wide.txt"), level_file(200, 40000)));
    ASSERT_TRUE(WriteFile(dir_.filePath("narrow.txt"), level_file(2000, 20000)));
    // 22.80 + j38.84 Ω is 45.0 Ω at 59.6°.
    ASSERT_TRUE(
        WriteFile(dir_.filePath("reim.zma"), "f,re,im\n20,22.80,38.84\n20000,22.80,38.84\n"));

    // The woofer's impedance: a first-order low-pass adds j0.064 Ω at 20 Hz.
    window_->Doc().EditWay(0, edit::Order(1));
    ASSERT_TRUE(
        window_->UseMeasurement(0, design::MeasurementKind::Impedance, dir_.filePath("reim.zma")));
    ASSERT_TRUE(
        window_->UseMeasurement(1, design::MeasurementKind::Response, dir_.filePath("wide.txt")));
    Settle();
    EXPECT_NEAR(window_->ImpedancePlot().CurvePoints(0).front().y(), 45.0, 0.1);
    // The same as a .csv, opened (or dropped) on the woofer's tab: its header
    // says it is an impedance.
    ASSERT_TRUE(WriteFile(dir_.filePath("reim.csv"), ReadAll(dir_.filePath("reim.zma"))));
    ASSERT_TRUE(window_->OpenFile(dir_.filePath("reim.csv")));
    EXPECT_EQ(QString::fromStdString(window_->Doc().Model().ways[0].load.file),
              dir_.filePath("reim.csv"));
    Settle();
    EXPECT_NEAR(window_->ImpedancePlot().CurvePoints(0).front().y(), 45.0, 0.1);
    ExpectPlotsShowTheEngine();

    // Without a phase in the file the tweeter takes the minimum phase of its
    // level: the high-pass's own phase, behind the crossover's transfer.
    WayEditor& tweeter = window_->Way(1);
    EXPECT_EQ(tweeter.Warning(), "");
    const auto tweeter_phase_error = [&](double extra_seconds) {
        const design::Response r = EngineResponse();
        const QList<QPointF> phase = window_->PhasePlot().CurvePoints(1);
        double worst = 0;
        for (std::size_t i = 0; i < r.hz.size(); ++i) {
            if (r.hz[i] < 1000 || r.hz[i] > 10000) continue;
            const double expected =
                std::arg(r.ways[1].transfer[i] * highpass(r.hz[i]) *
                         std::polar(1.0, -2 * std::numbers::pi * r.hz[i] * extra_seconds)) *
                180 / std::numbers::pi;
            worst = std::max(worst, std::abs(std::remainder(
                                        phase[static_cast<qsizetype>(i)].y() - expected, 360)));
        }
        return worst;
    };
    EXPECT_LT(tweeter_phase_error(0), 0.5);
    const QList<QPointF> delay_before = window_->GroupDelayPlot().CurvePoints(1);
    ASSERT_EQ(window_->GroupDelayPlot().CurveCount(), 3);

    // An offset of 34.32 mm is 100 µs at 343.2 m/s: the phase turns by
    // 2π·f·100 µs and the group delay grows by 0.1 ms everywhere.
    Type(1, WayEditor::kOffset, "34.32");
    Settle();
    EXPECT_DOUBLE_EQ(window_->Doc().Model().ways[1].offset_mm, 34.32);
    EXPECT_LT(tweeter_phase_error(100e-6), 0.5);
    EXPECT_GT(tweeter_phase_error(0), 10);  // at 1 kHz already 36°
    const QList<QPointF> delay_after = window_->GroupDelayPlot().CurvePoints(1);
    ASSERT_EQ(delay_after.size(), delay_before.size());
    for (qsizetype i = 0; i < delay_after.size(); i += 29)
        EXPECT_NEAR(delay_after[i].y() - delay_before[i].y(), 0.1, 1e-6) << delay_after[i].x();

    // The phase menu and the tails are edits of the way, undone as one each.
    auto* phase = static_cast<QComboBox*>(tweeter.FieldWidget(WayEditor::kResponsePhase));
    EXPECT_TRUE(phase->isEnabled());
    phase->setCurrentIndex(MenuIndex(WayEditor::PhaseChoices(), design::ResponsePhase::Measured));
    Settle();
    // A file without phase has no measured one: the design says so.
    EXPECT_TRUE(window_->Problem().contains("holds no phase")) << window_->Problem().toStdString();
    window_->Doc().Undo().undo();
    Settle();
    EXPECT_EQ(window_->Doc().Model().ways[1].response_phase, design::ResponsePhase::Auto);
    EXPECT_TRUE(window_->Problem().isEmpty());
    QDoubleSpinBox* low = Number(1, WayEditor::kTailLow);
    EXPECT_EQ(low->text(), low->specialValueText());  // the file's own slope
    low->setValue(12);
    EXPECT_EQ(window_->Doc().Model().ways[1].response_tails.low, 12.0);
    low->setValue(low->minimum());
    EXPECT_EQ(window_->Doc().Model().ways[1].response_tails.low, std::nullopt);

    // A file that stops within an octave of the crossover (2.5 kHz) is warned
    // of beside the way: the phase there depends on the tails.
    ASSERT_TRUE(
        window_->UseMeasurement(1, design::MeasurementKind::Response, dir_.filePath("narrow.txt")));
    Settle();
    EXPECT_TRUE(tweeter.Warning().contains("not an octave beyond"))
        << tweeter.Warning().toStdString();
    EXPECT_TRUE(tweeter.findChild<QLabel*>("wayWarning")->isVisibleTo(&tweeter));

    // Saved, the design holds the new keys and opens as it was.
    ASSERT_TRUE(window_->SaveAs(dir_.filePath("timed.json")));
    const design::Design saved = window_->Doc().Model();
    ASSERT_TRUE(window_->OpenFile(dir_.filePath("timed.json")));
    EXPECT_EQ(window_->Doc().Model().ways[1].offset_mm, saved.ways[1].offset_mm);
    EXPECT_TRUE(ReadAll(dir_.filePath("timed.json")).contains("\"offset_mm\": 34.32"));
}

TEST_F(WindowTest, UnsavedChangesAreAskedAboutBeforeClosing) {
    Type(0, WayEditor::kFrequency, "2000");
    {
        Answerer cancel("Cancel");
        window_->close();
        EXPECT_TRUE(window_->isVisible());
        EXPECT_EQ(cancel.Texts().size(), 1);
    }
    {
        // Saving fails (no such folder): the window stays open with its changes.
        window_->Doc().Undo().setClean();
        Type(0, WayEditor::kFrequency, "1800");
        Answerer error("OK");
        EXPECT_FALSE(window_->SaveAs(dir_.filePath("no/such/folder/x.json")));
        EXPECT_TRUE(window_->isWindowModified());
        EXPECT_EQ(window_->Doc().Model().ways[0].filter.f1, 1800);
        EXPECT_EQ(error.Texts().size(), 1);
    }
    Answerer discard("Discard");
    window_->close();
    EXPECT_FALSE(window_->isVisible());
}

TEST_F(WindowTest, TheRecoveryCopyIsWrittenAndOfferedAfterACrash) {
    EXPECT_EQ(window_->RecoveryTimer().interval(), 30000);
    EXPECT_TRUE(window_->RecoveryTimer().isActive());
    EXPECT_FALSE(window_->WriteRecoveryCopy());  // nothing unsaved: no copy
    ASSERT_TRUE(window_->OpenFile(dir_.filePath("two-way.json")));
    Type(1, WayEditor::kLPad, "4.5");
    Settle();
    const design::Design typed = window_->Doc().Model();
    ASSERT_TRUE(window_->WriteRecoveryCopy());
    const QString copy = window_->RecoveryCopy().CopyPath();
    EXPECT_TRUE(QFile::exists(copy));

    // The window goes without closing (as in a crash): its copy stays.
    window_.reset();
    EXPECT_TRUE(QFile::exists(copy));
    NewWindow();
    {
        Answerer restore("Restore");
        EXPECT_TRUE(window_->OfferRecovery());
        ASSERT_EQ(restore.Texts().size(), 1);
        EXPECT_TRUE(restore.Texts()[0].contains("two-way.json"));
    }
    Settle();
    EXPECT_TRUE(window_->Doc().Model() == typed);
    EXPECT_EQ(window_->Doc().FilePath(), dir_.filePath("two-way.json"));
    EXPECT_TRUE(window_->isWindowModified());  // restored work is not saved yet
    ExpectPlotsShowTheEngine();
    // The old copy is gone, this window's own holds the work now.
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_TRUE(QFile::exists(window_->RecoveryCopy().CopyPath()));

    // Saved: no copy any more; nothing is offered at the next start.
    ASSERT_TRUE(window_->Save());
    EXPECT_FALSE(QFile::exists(window_->RecoveryCopy().CopyPath()));
    window_.reset();
    NewWindow();
    EXPECT_FALSE(window_->OfferRecovery());
}

TEST_F(WindowTest, ADeclinedRecoveryCopyIsRemoved) {
    Type(0, WayEditor::kFrequency, "3000");
    ASSERT_TRUE(window_->WriteRecoveryCopy());
    window_.reset();
    NewWindow();
    {
        Answerer discard("Discard");
        EXPECT_FALSE(window_->OfferRecovery());
    }
    EXPECT_EQ(window_->Doc().Model().ways[0].filter.f1, 2500);
    EXPECT_FALSE(window_->OfferRecovery());  // not offered twice
}

TEST_F(WindowTest, PartsTableShowsThePublishedValues) {
    // Order 2 Butterworth at 4 kHz into 8 Ω: 450.2 µH and 3.5 µF (Dickason's
    // table: L = 0.2251·R/f, C = 0.1125/(f·R)).
    Answerer ok("OK");
    window_->Doc().EditWay(0, edit::Order(2));
    window_->Doc().EditWay(0, edit::Alignment(design::Alignment::Butterworth));
    window_->Doc().EditWay(0, edit::Frequency(4000.0));
    // A Zobel for Re 6.5 Ω, Le 1.87 mH, k 1.25: 8.125 Ω and 28.3 µF.
    window_->Doc().EditWay(0, edit::LoadKind(design::LoadKind::VoiceCoil));
    window_->Doc().EditWay(0, edit::Re(6.5));
    window_->Doc().EditWay(0, edit::Le(1.87e-3));
    window_->Doc().EditWay(0, edit::Zobel(true));
    Settle();
    QTableWidget* table = window_->Parts(0).Table();
    auto row = [table](const QString& name) {
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->item(r, 0)->text() == name) return r;
        return -1;
    };
    ASSERT_GE(row("L1"), 0);
    ASSERT_GE(row("Cz"), 0);
    // "450.2 µH" -> 450.2e-6; "820 nF" -> 820e-9.
    auto si = [](const QString& text) {
        const QString number = text.section(' ', 0, 0), unit = text.section(' ', 1, 1);
        const double scale = unit.startsWith(QStringLiteral("µ")) ? 1e-6
                             : unit.startsWith('n')               ? 1e-9
                             : unit.startsWith('m')               ? 1e-3
                                                                  : 1;
        return number.toDouble() * scale;
    };
    using enum PartsTable::Column;
    auto exactIn = [&](const char* part) { return si(table->item(row(part), kExact)->text()); };
    EXPECT_NEAR(exactIn("L1"), 450.2e-6, 0.05e-6);
    EXPECT_NEAR(exactIn("C1"), 3.5e-6, 0.05e-6);
    EXPECT_NEAR(exactIn("Rz"), 8.125, 0.0005);
    EXPECT_NEAR(exactIn("Cz"), 28.3e-6, 0.05e-6);
    // Where each goes: L1 in the line, C1 across it, the Zobel across the driver.
    EXPECT_EQ(table->item(row("L1"), kPlace)->text(), QStringLiteral("series, input – driver"));
    EXPECT_EQ(table->item(row("C1"), kPlace)->text(), QStringLiteral("shunt, driver – return"));
    EXPECT_EQ(table->item(row("Rz"), kPlace)->text(), QStringLiteral("shunt, driver – 3"));
    EXPECT_EQ(table->item(row("Cz"), kPlace)->text(), QStringLiteral("shunt, 3 – return"));

    // E12 has 3.3 µF and 3.9 µF: the nearest by ratio is 3.3 µF, 6 % off, so
    // a pair of E12 capacitors in parallel (their sum) is offered within 2 %.
    EXPECT_TRUE(table->item(row("C1"), kStandard)->text().startsWith(QStringLiteral("3.3 µF")));
    EXPECT_TRUE(table->item(row("L1"), kStandard)->text().startsWith(QStringLiteral("470 µH")));
    const QString standard = table->item(row("C1"), kPair)->text();
    const QStringList pair = standard.section(" (", 0, 0).split(QStringLiteral(" ‖ "));
    ASSERT_EQ(pair.size(), 2) << standard.toStdString();
    const double e12[] = {1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2};
    for (const QString& c : pair) {
        const double mantissa = si(c) / std::pow(10, std::floor(std::log10(si(c))));
        EXPECT_TRUE(std::any_of(std::begin(e12), std::end(e12), [&](double v) {
            return std::abs(v - mantissa) < 1e-9;
        })) << c.toStdString();
    }
    EXPECT_NEAR((si(pair[0]) + si(pair[1])) / exactIn("C1"), 1, 0.02);

    // The CSV: SI values, one line per part.
    const QStringList csv = PartsTable::Csv(window_->Doc().Model()).split('\n');
    EXPECT_TRUE(csv.value(0).startsWith("way,part,role,exact,standard"));
    EXPECT_TRUE(table->item(row("C1"), kCoil)->text().isEmpty());
    EXPECT_FALSE(table->item(row("L1"), kCoil)->text().isEmpty());
    const int exactColumn = static_cast<int>(csv.value(0).split(',').indexOf("exact"));
    auto exact = [&](const QString& part) {
        for (const QString& line : csv)
            if (line.startsWith("Woofer," + part + ","))
                return line.section(',', exactColumn, exactColumn).toDouble();
        return 0.0;
    };
    EXPECT_NEAR(exact("L1"), 450.2e-6, 0.05e-6);
    EXPECT_NEAR(exact("C1"), 3.5e-6, 0.05e-6);
    EXPECT_NEAR(exact("Rz"), 8.125, 0.0005);
    EXPECT_NEAR(exact("Cz"), 28.3e-6, 0.05e-6);
    window_->findChild<QAction*>("copyPartsAction")->trigger();
    const PartsStress stress =
        Compute::StressOf(window_->Doc().Model(), window_->Computer().MeasurementReader(),
                          window_->Computer().CurrentAmplifier());
    EXPECT_EQ(QApplication::clipboard()->text(), PartsTable::Text(window_->Doc().Model(), &stress));
    EXPECT_TRUE(QApplication::clipboard()->text().contains(
        QStringLiteral("L1\tfilter\tseries, input – driver\t450.2 µH\t\t470 µH")))
        << QApplication::clipboard()->text().toStdString();
}

// A part given a value of its own in its cell: the design holds it (with
// the coil's resistance), the row is bold, the response is the engine's for
// it, undo takes it back; text that cannot be read changes nothing.
TEST_F(WindowTest, APartSetByHandInTheTable) {
    window_->Doc().EditWay(0, edit::Order(2));
    window_->Doc().EditWay(0, edit::Frequency(3000.0));
    Settle();
    QTableWidget* table = window_->Parts(0).Table();
    ASSERT_EQ(table->rowCount(), 2);
    ASSERT_EQ(table->item(0, 0)->text(), "L1");
    using enum PartsTable::Column;
    EXPECT_TRUE(table->item(0, kOwn)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(table->item(0, kExact)->flags() & Qt::ItemIsEditable);
    const int before = window_->Doc().Undo().count();
    table->item(0, kOwn)->setText(QStringLiteral("1.5 mH, 0.42 Ω"));
    const design::Way& way = window_->Doc().Model().ways[0];
    EXPECT_EQ(way.set_parts, (std::map<std::string, double>{{"L1", 1.5e-3}}));
    EXPECT_EQ(way.set_resistance, (std::map<std::string, double>{{"L1", 0.42}}));
    EXPECT_EQ(window_->Doc().Undo().count(), before + 1);
    Settle();
    table = window_->Parts(0).Table();
    EXPECT_EQ(table->item(0, kOwn)->text(), QStringLiteral("1.5 mH, 0.42 Ω"));
    EXPECT_TRUE(table->item(0, kPart)->font().bold());
    EXPECT_FALSE(table->item(1, kPart)->font().bold());
    EXPECT_TRUE(PartsTable::Csv(window_->Doc().Model()).contains(",yes,0.42"));

    // The curves the window plots carry the coil's 0.42 Ω: at 20 Hz the way
    // is the 8 Ω load behind it (1.5 mH is 0.19 Ω there, the shunt C far
    // off), 8.42 Ω, where the designed ideal coil gives 8 Ω.
    const auto files = design::LoadFiles(window_->Doc().Model(), "");
    const Curves owned = Compute::Run(window_->Doc().Model(), files);
    ASSERT_FALSE(owned.ways.empty());
    EXPECT_NEAR(owned.ways[0].impedance.front().x(), 20, 1e-9);
    EXPECT_NEAR(owned.ways[0].impedance.front().y(), 8.42, 0.01);
    design::Design ideal = window_->Doc().Model();
    ideal.ways[0].set_parts.clear();
    ideal.ways[0].set_resistance.clear();
    EXPECT_NEAR(Compute::Run(ideal, files).ways[0].impedance.front().y(), 8.0, 0.01);

    table->item(1, kOwn)->setText(QStringLiteral("10 µH"));  // not a capacitance
    EXPECT_EQ(window_->Doc().Model().ways[0].set_parts.count("C1"), 0u);
    EXPECT_TRUE(window_->statusBar()->currentMessage().contains("H is not a unit"))
        << window_->statusBar()->currentMessage().toStdString();
    EXPECT_TRUE(table->item(1, kOwn)->text().isEmpty());

    window_->Doc().Undo().undo();
    EXPECT_TRUE(window_->Doc().Model().ways[0].set_parts.empty());
    EXPECT_TRUE(window_->Doc().Model().ways[0].set_resistance.empty());
    Settle();
    EXPECT_TRUE(window_->Parts(0).Table()->item(0, kOwn)->text().isEmpty());
    EXPECT_FALSE(window_->Parts(0).Table()->item(0, kPart)->font().bold());
}

TEST_F(WindowTest, PartsTableNamesTheCoilToWind) {
    // A first-order low-pass of exactly 1.0 mH into 8 Ω (f = 8/(2π·1 mH)),
    // wound in Brooks's shape of 1.0 mm wire: about 168 turns, c ≈ 13.9 mm,
    // about 22 m of wire and 0.48 Ω (the published Brooks coil).
    window_->Doc().EditWay(0, edit::Order(1));
    window_->Doc().EditWay(0, edit::Frequency(8 / (2 * M_PI * 1e-3)));
    window_->Doc().SetPartsChoice(0, "exact");
    window_->Doc().SetWire(1.0, "wire");
    Settle();
    QTableWidget* table = window_->Parts(0).Table();
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->item(0, 0)->text(), "L1");
    const QStringList csv = PartsTable::Csv(window_->Doc().Model()).split('\n');
    const QStringList header = csv.value(0).split(',');
    const QStringList l1 = csv.value(1).split(',');
    auto field = [&](const char* name) { return l1.value(header.indexOf(name)).toDouble(); };
    EXPECT_NEAR(field("exact"), 1.0e-3, 1e-9);
    EXPECT_NEAR(field("coil_turns"), 168, 2);
    EXPECT_NEAR(field("coil_length_mm"), 13.9, 0.2);
    EXPECT_NEAR(field("coil_inner_mm"), 2 * 13.9, 0.4);
    EXPECT_NEAR(field("coil_wire_m"), 22, 0.5);
    EXPECT_NEAR(field("coil_ohm"), 0.48, 0.01);
    EXPECT_TRUE(table->item(0, PartsTable::kCoil)
                    ->text()
                    .contains(QString::number(int(field("coil_turns")))));

    // With standard parts, the coil is the one of the standard inductance.
    window_->Doc().SetSeries(1, "E12");
    window_->Doc().SetPartsChoice(2, "standard with coil resistance");
    // 1.05 mH: of E12's 1.0 and 1.2 mH, 1.0 is the nearer by ratio.
    window_->Doc().EditWay(0, edit::Frequency(8 / (2 * M_PI * 1.05e-3)));
    Settle();
    const QStringList csv2 = PartsTable::Csv(window_->Doc().Model()).split('\n');
    EXPECT_NEAR(csv2.value(1).split(',').value(header.indexOf("standard")).toDouble(), 1.0e-3,
                1e-9);
    EXPECT_NEAR(csv2.value(1).split(',').value(header.indexOf("coil_turns")).toDouble(), 168, 2);
    // Beside it, the coil of the exact 1.05 mH, which a wound coil can be: more turns.
    const QStringList l1b = csv2.value(1).split(',');
    EXPECT_GT(l1b.value(header.indexOf("exact_coil_turns")).toInt(),
              l1b.value(header.indexOf("coil_turns")).toInt() + 1);
    EXPECT_TRUE(table->item(0, PartsTable::kExactCoil)
                    ->text()
                    .startsWith(l1b.value(header.indexOf("exact_coil_turns")) + ' '));
}

// A one-way high-pass at 20 kHz into 100 Ω (as `kordax-calc response --type
// high-pass --order 1 --f 20000 --ohms 100 --save` writes it) is 100 kΩ at
// 20 Hz: the impedance axis reaches it with a few grid lines, not ten
// thousand of 10 Ω (which kept the window busy for 24 s).
TEST_F(WindowTest, AnImpedanceOf100kOhmHasAFewGridLines) {
    // Whole, as the command line writes it: a resistor load leaves the voice
    // coil's values at 0, which the window takes as they are.
    ASSERT_TRUE(WriteFile(dir_.filePath("hp.json"), R"({"format": "kordax-design", "version": 1,
        "name": "", "ways": [{"name": "",
          "filter": {"type": "high-pass", "order": 1, "alignment": "linkwitz-riley",
                     "f1": 20000.0, "f2": 0.0, "ohms": 100.0},
          "load": {"type": "resistor", "ohms": 100.0, "file": "", "re": 0.0, "le": 0.0,
                   "fs": 0.0, "qes": 0.0, "qms": 0.0},
          "response": "", "zobel": false, "zobel_k": 1.25, "notch": false, "lpad_db": 0.0,
          "inverted": false, "parts": {"values": "exact", "series": "E12", "wire_mm": 1.0}}]})"));
    Answerer refused("OK");
    ASSERT_TRUE(window_->OpenFile(dir_.filePath("hp.json")))
        << refused.Texts().join("").toStdString();
    Settle();
    const Plot& z = window_->ImpedancePlot();
    ASSERT_EQ(z.CurveCount(), 2);
    EXPECT_NEAR(z.ValueAt(1, 20), 1e5, 1);  // 1/(2π·20 Hz·C) with C = 1/(2π·20 kHz·100 Ω)
    EXPECT_GE(z.YMax(), 1e5);
    EXPECT_LE((z.YMax() - z.YMin()) / z.YTickInterval(), 10);
}

TEST_F(WindowTest, PlotsAndPartsAreExported) {
    MainWindow& w = *window_;
    ASSERT_TRUE(w.ExportPlotTo(&w.MagnitudePlot(), dir_.filePath("response.png")));
    ASSERT_TRUE(w.ExportPlotTo(&w.PhasePlot(), dir_.filePath("phase.SVG")));
    ASSERT_TRUE(w.ExportPlotTo(&w.ImpedancePlot(), dir_.filePath("impedance"), true));
    ASSERT_TRUE(w.ExportPartsTo(dir_.filePath("parts")));
    EXPECT_TRUE(ReadAll(dir_.filePath("response.png")).startsWith("\x89PNG"));
    EXPECT_TRUE(ReadAll(dir_.filePath("phase.SVG")).contains("<svg"));
    EXPECT_TRUE(ReadAll(dir_.filePath("phase.SVG")).contains("Phase"));
    EXPECT_TRUE(ReadAll(dir_.filePath("impedance.svg")).contains("<svg"));
    EXPECT_TRUE(ReadAll(dir_.filePath("parts.csv")).startsWith("way,part,role,exact"));
    // A place that cannot be written is reported, and nothing is left there.
    Answerer ok("OK");
    EXPECT_FALSE(w.ExportPartsTo(dir_.filePath("no/such/parts.csv")));
    EXPECT_EQ(ok.Texts().size(), 1);
}

// What a file dialog the window opens offers: its name filters, read from
// the dialog itself, which is then cancelled.
QStringList FiltersOfDialog(const std::function<void()>& open) {
    QStringList filters;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            filters = dialog->nameFilters();
            dialog->reject();
        }
    });
    poll.start(10);
    open();
    return filters;
}

// The names a filter such as "Designs (*.json *.zma)" lets the dialog show.
QStringList Listed(const QString& filter, const QStringList& names) {
    const QString inside = filter.section('(', -1).section(')', 0, 0);
    const QStringList patterns = inside.split(' ', Qt::SkipEmptyParts);
    QStringList out;
    for (const QString& name : names)
        if (QDir::match(patterns, name)) out << name;
    return out;
}

// Every file dialog lists what the window can open or write there, in both
// languages: the design and every kind of measurement at Open, a
// measurement's text formats where a way's file is chosen, and all files
// where the name says nothing.
TEST_F(WindowTest, EveryFileDialogListsTheFilesItTakes) {
    const QStringList all{"two-way.json", "woofer.zma", "tweeter.frd", "TWEETER.FRD", "sweep.txt",
                          "sweep.csv",    "notes.pdf",  "plot.png",    "plot.svg"};
    const auto button = [&](const QString& name) {
        for (auto* b : window_->Way(0).findChildren<QPushButton*>())
            if (b->accessibleName() == name) return b;
        return static_cast<QPushButton*>(nullptr);
    };
    QPushButton* impedance = button("Choose the measured impedance file");
    QPushButton* response = button("Choose the measured response file");
    ASSERT_TRUE(impedance && response);
    const auto trigger = [&](const char* action) {
        return [this, action] { window_->findChild<QAction*>(action)->trigger(); };
    };
    struct Case {
        const char* what;
        std::function<void()> open;
        QStringList first;  // what the dialog lists as it opens
        bool allFiles;      // and a filter of all files, last
    };
    const Case cases[] = {
        {"open",
         trigger("openAction"),
         {"two-way.json", "woofer.zma", "tweeter.frd", "TWEETER.FRD", "sweep.txt", "sweep.csv"},
         true},
        {"impedance", [&] { impedance->click(); }, {"woofer.zma", "sweep.txt", "sweep.csv"}, true},
        {"response",
         [&] { response->click(); },
         {"tweeter.frd", "TWEETER.FRD", "sweep.txt", "sweep.csv"},
         true},
        {"save", trigger("saveAsAction"), {"two-way.json"}, false},
        {"parts", trigger("exportPartsAction"), {"sweep.csv"}, false},
        {"plot", trigger("exportMagnitudeAction"), {"plot.png"}, false},
        {"schematic", trigger("exportSchematicAction"), {"plot.svg"}, false},
    };
    std::map<std::string, QString> english;
    for (const char* language : {"en", "sr"}) {
        QTranslator* translator = InstallLanguage(*QCoreApplication::instance(), language);
        for (const Case& c : cases) {
            const QStringList filters = FiltersOfDialog(c.open);
            ASSERT_FALSE(filters.isEmpty()) << c.what;
            // Named in the window's language.
            if (translator)
                EXPECT_NE(filters.join(";").toStdString(), english[c.what].toStdString()) << c.what;
            else
                english[c.what] = filters.join(';');
            EXPECT_EQ(Listed(filters.front(), all), c.first) << c.what << " " << language;
            EXPECT_EQ(Listed(filters.back(), all) == all, c.allFiles) << c.what << " " << language;
            // Each kind the window writes has a filter of its own.
            if (QString(c.what) == "plot" || QString(c.what) == "schematic") {
                QStringList kinds;
                for (const QString& f : filters) kinds << Listed(f, all);
                EXPECT_EQ(kinds.size(), 2) << c.what;
                EXPECT_TRUE(kinds.contains("plot.png") && kinds.contains("plot.svg")) << c.what;
            }
        }
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
}

// A tweeter 30 cm nearer the listener than the woofer comes 0.3 m / 343.2 m/s
// = 0.874 ms early: its group delay is negative above the crossover, and the
// delay plot shows it rather than cutting it off at 0 ms.
TEST_F(WindowTest, TheDelayPlotShowsANegativeDelay) {
    Type(1, WayEditor::kOffset, "-300");
    QTest::keyClick(Number(1, WayEditor::kOffset), Qt::Key_Return);
    Settle();
    ASSERT_NEAR(window_->Doc().Model().ways[1].offset_mm, -300, 1e-9);
    Plot& delay = window_->GroupDelayPlot();
    // The high-pass's own delay two octaves and more above 2.5 kHz is a few µs.
    const double early = delay.ValueAt(1, 16000);
    EXPECT_NEAR(early, -0.874, 0.02);
    EXPECT_LT(delay.YMin(), early);
    EXPECT_GT(delay.YMax(), 0);  // the woofer's delay is positive
    ExpectPlotsShowTheEngine();
}

// The parts list copied and exported has each part's stress as the table
// shows it. A first-order low-pass at 1 kHz into 8 Ω, 1.2732 mH, driven by
// 100 W into 8 Ω (28.28 V): by Ohm's law the coil carries at most
// 28.28 V / |8 + j·2π·20 Hz·L| = 3.535 A (at 20 Hz) and has at most
// 28.28 V · 160 Ω / |8 + j160 Ω| = 28.25 V across it (at 20 kHz).
TEST_F(WindowTest, TheCopiedAndExportedPartsListHasTheStress) {
    window_->Doc().SetWayCount(1, "ways");
    window_->Doc().EditWay(0, edit::Order(1));
    window_->Doc().EditWay(0, edit::Frequency(1000));
    Settle();
    ASSERT_EQ(window_->Parts(0).Table()->rowCount(), 1);
    QTableWidget* table = window_->Parts(0).Table();
    ASSERT_EQ(table->item(0, PartsTable::kPart)->text(), "L1");
    const QString current = table->item(0, PartsTable::kCurrent)->text();
    const QString voltage = table->item(0, PartsTable::kVoltage)->text();
    EXPECT_EQ(current, "3.535 A at 20 Hz");
    EXPECT_EQ(voltage, "28.25 V at 20 kHz");

    QApplication::clipboard()->clear();
    window_->findChild<QAction*>("copyPartsAction")->trigger();
    const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 4) << QApplication::clipboard()->text().toStdString();
    const QStringList header = lines[0].split('\t');
    const QStringList l1 = lines[2].split('\t');
    ASSERT_EQ(header.size(), l1.size());
    ASSERT_TRUE(header.contains("Largest current") && header.contains("Largest voltage") &&
                header.contains("Largest heat") && header.contains("Resistor rating"))
        << lines[0].toStdString();
    EXPECT_EQ(l1[header.indexOf("Largest current")], current);
    EXPECT_EQ(l1[header.indexOf("Largest voltage")], voltage);
    EXPECT_EQ(l1[header.indexOf("Largest heat")], table->item(0, PartsTable::kHeat)->text());
    EXPECT_EQ(l1[header.indexOf("Resistor rating")], "");  // a coil
    EXPECT_EQ(lines.last(), "Stress at 28.28 V rms, a sine at each figure's worst frequency");

    ASSERT_TRUE(window_->ExportPartsTo(dir_.filePath("stress.csv")));
    const QStringList csv =
        QString::fromUtf8(ReadAll(dir_.filePath("stress.csv"))).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(csv.size(), 2);
    const QStringList names = csv[0].split(','), row = csv[1].split(',');
    ASSERT_EQ(names.size(), row.size());
    const auto cell = [&](const char* name) { return row[names.indexOf(name)]; };
    const double l = 8 / (2 * std::numbers::pi * 1000);
    const double v = std::sqrt(100.0 * 8);
    EXPECT_NEAR(cell("current_a").toDouble(),
                v / std::abs(std::complex(8.0, 2 * std::numbers::pi * 20 * l)), 1e-5);
    EXPECT_EQ(cell("current_hz").toDouble(), 20);
    EXPECT_NEAR(cell("voltage_v").toDouble(),
                v * 2 * std::numbers::pi * 20000 * l /
                    std::abs(std::complex(8.0, 2 * std::numbers::pi * 20000 * l)),
                1e-4);
    EXPECT_NEAR(cell("voltage_hz").toDouble(), 20000, 1e-6);
    EXPECT_EQ(cell("heat_w").toDouble(), 0);  // an ideal coil
    EXPECT_EQ(cell("rating_w"), "");
    EXPECT_EQ(cell("stress_signal"), "sine");
    EXPECT_NEAR(cell("stress_volts").toDouble(), v, 1e-4);
}

// Beside the parts, the schematic the engine drew of the network the response
// uses: a part the way adds shows up, a value set by hand is the one drawn;
// exported for every way as SVG and as PNG.
TEST_F(WindowTest, TheSchematicFollowsTheWayAndIsExported) {
    window_->Doc().EditWay(0, edit::Order(2));
    window_->Doc().EditWay(0, edit::Frequency(3000.0));
    Settle();
    const auto svg = [&] { return QString::fromUtf8(window_->Schematic(0).Svg()); };
    EXPECT_TRUE(svg().contains(">L1<") && svg().contains(">C1<") && svg().contains(">driver<"))
        << svg().toStdString();
    EXPECT_FALSE(svg().contains(">Rz<"));
    window_->Doc().EditWay(0, edit::LoadKind(design::LoadKind::VoiceCoil));
    window_->Doc().EditWay(0, edit::Re(6.5));
    window_->Doc().EditWay(0, edit::Le(0.9e-3));
    window_->Doc().EditWay(0, edit::Zobel(true));
    Settle();
    EXPECT_TRUE(svg().contains(">Rz<") && svg().contains(">Cz<")) << svg().toStdString();
    QString error;
    ASSERT_TRUE(window_->Doc().SetOwnPart(0, "L1", "1.5 mH, 0.42 Ω", &error))
        << error.toStdString();
    Settle();
    EXPECT_TRUE(svg().contains(">1.5 mH<") && svg().contains(">0.42 Ω<")) << svg().toStdString();
    // It is drawn, not only held.
    QImage shot(window_->Schematic(0).size(), QImage::Format_RGB32);
    window_->Schematic(0).render(&shot);
    bool ink = false;
    for (int y = 0; y < shot.height() && !ink; ++y)
        for (int x = 0; x < shot.width() && !ink; ++x)
            ink = shot.pixelColor(x, y).lightness() < 100;
    EXPECT_TRUE(ink) << "nothing drawn";

    window_->Doc().SetWayCount(2, "ways");
    Settle();
    MainWindow& w = *window_;
    ASSERT_TRUE(w.ExportSchematicTo(dir_.filePath("crossover")));
    ASSERT_TRUE(w.ExportSchematicTo(dir_.filePath("crossover.PNG")));
    const QString exported = QString::fromUtf8(ReadAll(dir_.filePath("crossover.svg")));
    EXPECT_TRUE(exported.startsWith("<?xml"));
    EXPECT_TRUE(exported.contains(">Woofer<") && exported.contains(">Tweeter<"))
        << exported.toStdString();
    QSvgRenderer renderer(exported.toUtf8());
    ASSERT_TRUE(renderer.isValid());
    const QImage png(dir_.filePath("crossover.PNG"));
    EXPECT_EQ(png.size(), renderer.defaultSize() * 2);
    Answerer ok("OK");
    EXPECT_FALSE(w.ExportSchematicTo(dir_.filePath("no/such/crossover.svg")));
    EXPECT_EQ(ok.Texts().size(), 1);
}

// What the schematic's view shows is the SVG it holds, drawn to fit (three
// quarters to half again its own size), also after the way has changed and
// after the view has been resized: a picture kept from before would show the
// parts as they were, or at the size it was.
TEST_F(WindowTest, TheSchematicShownIsTheOneHeldAtTheViewsSize) {
    SchematicView& view = window_->Schematic(0);
    const auto expected = [&] {
        QSvgRenderer renderer(view.Svg());
        QImage image(view.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        const QSizeF natural = renderer.defaultSize();
        const double scale = std::clamp(
            std::min(view.width() / natural.width(), view.height() / natural.height()), 0.75, 1.5);
        QPainter painter(&image);
        renderer.render(&painter, QRectF(QPointF(0, 0), natural * scale));
        return image;
    };
    const auto shown = [&] { return view.grab().toImage().convertToFormat(QImage::Format_RGB32); };
    ASSERT_FALSE(view.Svg().isEmpty());
    // The same to within the smoothing of a glyph's edge (a few levels):
    // a label or a part of its own changes whole pixels.
    const auto same = [](const QImage& a, const QImage& b) {
        if (a.size() != b.size()) return false;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                if (std::abs(qRed(p) - qRed(q)) > 16 || std::abs(qGreen(p) - qGreen(q)) > 16 ||
                    std::abs(qBlue(p) - qBlue(q)) > 16)
                    return false;
            }
        return true;
    };
    const QImage first = shown();
    EXPECT_TRUE(same(first, expected()));

    window_->Doc().EditWay(0, edit::Frequency(3100.0));
    Settle();
    EXPECT_FALSE(same(shown(), first)) << "the parts as they were";
    EXPECT_TRUE(same(shown(), expected()));

    view.resize(view.size() + QSize(160, 90));
    EXPECT_TRUE(same(shown(), expected())) << "drawn for the size before";
}

TEST_F(WindowTest, TheKeyboardReachesEveryFieldAndPlot) {
    // Tab goes through the fields of the way and on to the plots.
    QSet<QWidget*> reached;
    window_->findChild<QSpinBox*>("ways")->setFocus();
    for (int i = 0; i < 200; ++i) {
        reached.insert(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (int f = 0; f < WayEditor::kFieldCount; ++f) {
        QWidget* field = window_->Way(0).FieldWidget(static_cast<WayEditor::Field>(f));
        if (!field->isVisibleTo(window_.get()) || !field->isEnabled()) continue;
        if (qobject_cast<QLineEdit*>(field)) continue;  // a file name: its Browse button is
        EXPECT_TRUE(reached.contains(field) || reached.contains(field->focusProxy()))
            << field->accessibleName().toStdString();
    }
    EXPECT_TRUE(reached.contains(&window_->MagnitudePlot()));
    EXPECT_TRUE(reached.contains(&window_->PhasePlot()));
    EXPECT_TRUE(reached.contains(&window_->ImpedancePlot()));
    // Typed from the keyboard alone: a new frequency, then undone.
    Number(0, WayEditor::kFrequency)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "3000");
    Settle();
    EXPECT_EQ(window_->Doc().Model().ways[0].filter.f1, 3000);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(window_->Doc().Model().ways[0].filter.f1, 2500);
}

TEST_F(WindowTest, EveryInputHasANameAndATooltipWithItsUnit) {
    for (int w = 0; w < 2; ++w) {
        for (int f = 0; f < WayEditor::kFieldCount; ++f) {
            QWidget* field = window_->Way(w).FieldWidget(static_cast<WayEditor::Field>(f));
            EXPECT_FALSE(field->accessibleName().isEmpty()) << f;
            EXPECT_FALSE(field->toolTip().isEmpty()) << f;
            EXPECT_NE(field->focusPolicy() & Qt::TabFocus, 0) << f;
        }
    }
    // The tooltip of a field with a unit names it.
    EXPECT_TRUE(Number(0, WayEditor::kFrequency)->toolTip().contains("Hz"));
    EXPECT_TRUE(Number(0, WayEditor::kLe)->toolTip().contains("mH"));
    EXPECT_TRUE(Number(0, WayEditor::kLPad)->toolTip().contains("dB"));
    EXPECT_TRUE(Number(0, WayEditor::kRe)->toolTip().contains(QStringLiteral("Ω")));
    // A plot's tooltip names what it plots over frequency.
    const std::pair<Plot*, const char*> plots[] = {{&window_->MagnitudePlot(), "Level (dB)"},
                                                   {&window_->PhasePlot(), "Phase (°)"},
                                                   {&window_->ImpedancePlot(), "Impedance (Ω)"}};
    for (const auto& [plot, quantity] : plots)
        EXPECT_TRUE(plot->toolTip().startsWith(QString::fromUtf8(quantity) + " over frequency"))
            << plot->toolTip().toStdString();
    for (QWidget* w : window_->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window_.get())) continue;
        if (qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w)) {
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->metaObject()->className();
        }
    }
}

TEST_F(WindowTest, AFileThatVanishesEmptiesThePlotsWithItsName) {
    ASSERT_TRUE(window_->OpenFile(dir_.filePath("two-way.json")));
    Settle();
    ASSERT_TRUE(window_->Problem().isEmpty());
    ASSERT_TRUE(QFile::remove(dir_.filePath("woofer.zma")));
    Type(1, WayEditor::kLPad, "3");
    Settle();
    EXPECT_TRUE(window_->Problem().contains("woofer.zma")) << window_->Problem().toStdString();
    EXPECT_EQ(window_->MagnitudePlot().CurveCount(), 0);
    EXPECT_EQ(window_->Parts(0).Table()->rowCount(), 0);
}

TEST_F(WindowTest, AMeasurementIsReadOnceAndAgainWhenItChangesOnDisk) {
    ASSERT_TRUE(window_->OpenFile(dir_.filePath("two-way.json")));
    Settle();
    const QList<QPointF> before = window_->ImpedancePlot().CurvePoints(0);
    // The woofer's .zma becomes a flat 4 Ω: only a new read shows it.
    const QString zma = dir_.filePath("woofer.zma");
    ASSERT_TRUE(WriteFile(zma, "10 4 0\n100000 4 0\n"));
    Type(1, WayEditor::kLPad, "3");
    Settle();
    const QList<QPointF> after = window_->ImpedancePlot().CurvePoints(0);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_NE(after, before);
    ExpectPlotsShowTheEngine();
    // A file that cannot be read is named, and the name stays while it is so.
    ASSERT_TRUE(WriteFile(zma, "10 4 0\nten 4 0\n"));
    Type(1, WayEditor::kLPad, "4");
    Settle();
    EXPECT_TRUE(window_->Problem().contains("woofer.zma:2")) << window_->Problem().toStdString();

    // Measured again into the same file and taken again (Browse, a drop):
    // the new file is read and shown, with no other edit.
    const int steps = window_->Doc().Undo().count();
    ASSERT_TRUE(WriteFile(zma, "10 6 0\n100000 6 0\n"));
    ASSERT_TRUE(window_->UseMeasurement(0, design::MeasurementKind::Impedance, zma));
    Settle();
    EXPECT_TRUE(window_->Problem().isEmpty()) << window_->Problem().toStdString();
    ASSERT_EQ(window_->ImpedancePlot().CurveCount(), 3);
    ExpectPlotsShowTheEngine();
    const QString frd = dir_.filePath("tweeter.frd");
    ASSERT_TRUE(WriteFile(frd, "10 70 0\n100000 70 0\n"));
    ASSERT_TRUE(window_->UseMeasurement(1, design::MeasurementKind::Response, frd));
    Settle();
    ExpectPlotsShowTheEngine();
    EXPECT_NEAR(window_->MagnitudePlot().CurvePoints(1).back().y(),
                70 + 20 * std::log10(std::abs(EngineResponse().ways[1].transfer.back())), 1e-6);
    EXPECT_EQ(window_->Doc().Undo().count(), steps);  // the same files: no new step
}

TEST_F(WindowTest, AddingAWayKeepsTheOthersAndSaysWhatHadToMove) {
    auto ways = [&] { return window_->findChild<QSpinBox*>("ways"); };
    // Corners apart: the mid-range fills the band between them, nothing moves.
    Type(0, WayEditor::kFrequency, "500");
    Type(1, WayEditor::kFrequency, "3000");
    ways()->setValue(3);
    Settle();
    const design::Design& d = window_->Doc().Model();
    ASSERT_EQ(d.ways.size(), 3u);
    EXPECT_EQ(d.ways[0].filter.f1, 500);
    EXPECT_EQ(d.ways[2].filter.f1, 3000);
    EXPECT_EQ(d.ways[1].filter.f1, 500);
    EXPECT_EQ(d.ways[1].filter.f2, 3000);
    EXPECT_TRUE(window_->statusBar()->currentMessage().isEmpty());
    // One corner for both: the tweeter must move, and the window says so.
    window_->Doc().New();
    Settle();
    ways()->setValue(3);
    Settle();
    EXPECT_EQ(window_->Doc().Model().ways[0].filter.f1, 2500);
    EXPECT_EQ(window_->Doc().Model().ways[2].filter.f1, 10000);
    const QString said = window_->statusBar()->currentMessage();
    EXPECT_TRUE(said.contains("Tweeter") && said.contains("2500 Hz") && said.contains("10000 Hz"))
        << said.toStdString();
}

TEST_F(WindowTest, ANewWayStartsNeutralAndAMixedSumIsWarnedOf) {
    ASSERT_TRUE(window_->OpenFile(dir_.filePath("two-way.json")));
    Settle();
    EXPECT_TRUE(window_->SumWarning().isEmpty());  // both ways measured
    window_->findChild<QSpinBox*>("ways")->setValue(3);
    Settle();
    const design::Way& mid = window_->Doc().Model().ways[1];
    const design::Way& woofer = window_->Doc().Model().ways[0];
    EXPECT_EQ(mid.load.kind, design::LoadKind::Resistor);
    EXPECT_EQ(mid.load.ohms, woofer.filter.ohms);
    EXPECT_TRUE(mid.load.file.empty());
    EXPECT_TRUE(mid.response_file.empty());
    EXPECT_FALSE(mid.zobel || mid.notch || mid.inverted);
    EXPECT_EQ(mid.lpad_db, 0);
    // The woofer and the tweeter keep their files and corners.
    EXPECT_FALSE(woofer.response_file.empty());
    EXPECT_EQ(woofer.filter.f1, 2500);
    // Two measured ways and one without: the sum says what it takes.
    EXPECT_TRUE(window_->SumWarning().contains("response file")) << "no warning";
    window_->Doc().Undo().undo();
    Settle();
    EXPECT_TRUE(window_->SumWarning().isEmpty());
}

TEST_F(WindowTest, AChosenAlignmentOrOrderComesBackWhenItCan) {
    auto* order = static_cast<QSpinBox*>(window_->Way(0).FieldWidget(WayEditor::kOrder));
    auto* alignment = static_cast<QComboBox*>(window_->Way(0).FieldWidget(WayEditor::kAlignment));
    auto filter = [&] { return window_->Doc().Model().ways[0].filter; };
    ASSERT_EQ(filter().alignment, design::Alignment::LinkwitzRiley);
    // Linkwitz-Riley has no 3rd order: Butterworth for now, said beside it...
    order->setValue(3);
    EXPECT_EQ(filter().alignment, design::Alignment::Butterworth);
    EXPECT_TRUE(window_->Way(0).ChoiceNote().contains("Linkwitz-Riley"));
    EXPECT_TRUE(window_->Way(0).findChild<QLabel*>("choiceNote")->isVisibleTo(&window_->Way(0)));
    // ...and Linkwitz-Riley again at 4th order.
    order->setValue(4);
    EXPECT_EQ(filter().alignment, design::Alignment::LinkwitzRiley);
    EXPECT_EQ(filter().order, 4);
    EXPECT_TRUE(window_->Way(0).ChoiceNote().isEmpty());
    EXPECT_FALSE(window_->Way(0).findChild<QLabel*>("choiceNote")->isVisibleTo(&window_->Way(0)));
    // Chebyshev at 4th order: 2nd for now; Butterworth brings the 4th back.
    alignment->setCurrentIndex(alignment->findText("Chebyshev"));
    EXPECT_EQ(filter().alignment, design::Alignment::Chebyshev);
    EXPECT_EQ(filter().order, 2);
    EXPECT_EQ(order->value(), 2);
    EXPECT_TRUE(window_->Way(0).ChoiceNote().contains("order 2")) << "no note";
    alignment->setCurrentIndex(alignment->findText("Butterworth"));
    EXPECT_EQ(filter().order, 4);
    // The choice is undone with the edit.
    window_->Doc().Undo().undo();
    EXPECT_EQ(filter().alignment, design::Alignment::Chebyshev);
    EXPECT_EQ(window_->Doc().Chosen(0).order, 4);
}

TEST_F(WindowTest, UndoAndRedoKeysUndoTheDesignInANumberField) {
    Type(0, WayEditor::kFrequency, "1200");
    Type(1, WayEditor::kLPad, "3");
    ASSERT_EQ(window_->Doc().Model().ways[0].filter.f1, 1200);
    QWidget* field = QApplication::focusWidget();
    ASSERT_TRUE(field);
    // Both edits, from inside the L-pad field: the frequency comes back too.
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window_->Doc().Model().ways[0].filter.f1, 2500);
    EXPECT_EQ(window_->Doc().Model().ways[1].lpad_db, 0);
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window_->Doc().Model().ways[0].filter.f1, 1200);
    QTest::keyClick(field, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(window_->Doc().Model().ways[1].lpad_db, 3);
    EXPECT_EQ(window_->Doc().Undo().index(), 2);
}

TEST_F(WindowTest, TheRecoveryCopyGoesWhenUndoReturnsToTheSavedDesign) {
    Type(0, WayEditor::kFrequency, "3000");
    ASSERT_TRUE(window_->WriteRecoveryCopy());
    const QString copy = window_->RecoveryCopy().CopyPath();
    ASSERT_TRUE(QFile::exists(copy));
    window_->Doc().Undo().undo();
    EXPECT_FALSE(window_->isWindowModified());
    EXPECT_FALSE(QFile::exists(copy));
    // The crash that follows finds nothing to offer.
    window_.reset();
    NewWindow();
    Answerer discard("Discard");
    EXPECT_FALSE(window_->OfferRecovery());
    EXPECT_TRUE(discard.Texts().isEmpty());
}

TEST_F(WindowTest, ValuesBeyondTheOldFieldsOpenAsTheyAre) {
    // Values a design saved by the command line may hold.
    QByteArray text = ReadAll(dir_.filePath("two-way.json"));
    auto set = [&](const char* from, const char* to) {
        const qsizetype at = text.indexOf(from);
        ASSERT_GE(at, 0) << from;
        text.replace(at, qsizetype(strlen(from)), to);
    };
    set("\"f1\": 2500.0", "\"f1\": 25000");
    set("\"ohms\": 8.0", "\"ohms\": 200");
    set("\"re\": 6.4", "\"re\": 150");
    set("\"le\": 0.0009", "\"le\": 0.03");
    set("\"zobel_k\": 1.25", "\"zobel_k\": 3");
    set("\"lpad_db\": 0.0", "\"lpad_db\": 35");
    ASSERT_TRUE(WriteFile(dir_.filePath("wide.json"), text));
    ASSERT_TRUE(window_->OpenFile(dir_.filePath("wide.json")));
    Settle();
    EXPECT_EQ(Number(0, WayEditor::kFrequency)->value(), 25000);
    EXPECT_EQ(Number(0, WayEditor::kOhms)->value(), 200);
    EXPECT_EQ(Number(0, WayEditor::kRe)->value(), 150);
    EXPECT_EQ(Number(0, WayEditor::kLe)->value(), 30);
    EXPECT_EQ(Number(0, WayEditor::kZobelK)->value(), 3);
    EXPECT_EQ(Number(0, WayEditor::kLPad)->value(), 35);
    // Saved again untouched, it is the same design.
    ASSERT_TRUE(window_->SaveAs(dir_.filePath("wide2.json")));
    ASSERT_TRUE(window_->OpenFile(dir_.filePath("wide2.json")));
    EXPECT_EQ(window_->Doc().Model().ways[0].filter.f1, 25000);
    EXPECT_EQ(window_->Doc().Model().ways[0].lpad_db, 35);
}

TEST_F(WindowTest, SavingOverAFileChangedOnDiskAsksFirst) {
    ASSERT_TRUE(window_->OpenFile(dir_.filePath("two-way.json")));
    // Another window saves a change to the same file.
    MainWindow other(dir_.filePath("recovery-other"));
    ASSERT_TRUE(other.OpenFile(dir_.filePath("two-way.json")));
    other.Doc().EditWay(0, edit::LPad(2));
    ASSERT_TRUE(other.Save());
    const QByteArray theirs = ReadAll(dir_.filePath("two-way.json"));
    Type(1, WayEditor::kLPad, "4");
    {
        Answerer cancel("Cancel");
        EXPECT_FALSE(window_->Save());
        ASSERT_EQ(cancel.Texts().size(), 1);
        EXPECT_TRUE(cancel.Texts()[0].contains("changed on disk"));
    }
    EXPECT_EQ(ReadAll(dir_.filePath("two-way.json")), theirs);
    EXPECT_TRUE(window_->isWindowModified());
    {
        Answerer overwrite("Overwrite");
        EXPECT_TRUE(window_->Save());
        EXPECT_EQ(overwrite.Texts().size(), 1);
    }
    // Our own save is no change by someone else: the next save asks nothing.
    Type(1, WayEditor::kLPad, "5");
    Answerer none("Cancel");
    EXPECT_TRUE(window_->Save());
    EXPECT_TRUE(none.Texts().isEmpty());
    other.Doc().Undo().setClean();
}

TEST_F(WindowTest, ADesignOpenedThroughALinkTakesFilesFromTheRealFolder) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir("links"));
    const QString link = dir_.filePath("links/design.json");
    ASSERT_TRUE(QFile::link(dir_.filePath("two-way.json"), link));
    Answerer refused("OK");
    ASSERT_TRUE(window_->OpenFile(link)) << refused.Texts().join("").toStdString();
    Settle();
    EXPECT_TRUE(window_->Problem().isEmpty()) << window_->Problem().toStdString();
    EXPECT_EQ(QString::fromStdString(window_->Doc().Model().ways[0].load.file),
              dir_.filePath("woofer.zma"));
    ExpectPlotsShowTheEngine();
    // Saved through the link: the real file gets the change, with its
    // measurements still named beside it, and the link stays a link.
    Type(1, WayEditor::kLPad, "3");
    ASSERT_TRUE(window_->Save());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    const QByteArray saved = ReadAll(dir_.filePath("two-way.json"));
    EXPECT_TRUE(saved.contains("\"file\": \"woofer.zma\"")) << saved.constData();
    EXPECT_TRUE(saved.contains("\"lpad_db\": 3.0")) << saved.constData();
}

TEST_F(WindowTest, OnlyRegularFilesOfAModestSizeAreRead) {
    // Each named as the woofer's .zma, in a design and dropped on its own:
    // refused by name and reason, with the window free all along.
    ASSERT_EQ(mkfifo(QFile::encodeName(dir_.filePath("fifo.zma")).constData(), 0600), 0);
    QFile big(dir_.filePath("big.zma"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(100 << 20));
    big.close();
    ASSERT_TRUE(QFile::link("/dev/zero", dir_.filePath("zero.zma")));
    const QByteArray example = ReadAll(dir_.filePath("two-way.json"));
    struct Case {
        const char* file;
        const char* reason;
    };
    const Case cases[] = {{"fifo.zma", "FIFO"}, {"big.zma", "larger than"}, {"zero.zma", "device"}};
    for (const Case& c : cases) {
        QByteArray text = example;
        text.replace("\"woofer.zma\"", QByteArray("\"") + c.file + "\"");
        const QString design = dir_.filePath(QStringLiteral("with-%1.json").arg(c.file));
        ASSERT_TRUE(WriteFile(design, text));
        for (const QString& path : {design, dir_.filePath(c.file)}) {
            Answerer ok("OK");
            EXPECT_FALSE(window_->OpenFile(path)) << path.toStdString();
            ASSERT_EQ(ok.Texts().size(), 1) << path.toStdString();
            EXPECT_TRUE(ok.Texts()[0].contains(c.file) && ok.Texts()[0].contains(c.reason))
                << ok.Texts()[0].toStdString();
        }
    }
    EXPECT_EQ(window_->Doc().FilePath(), QString());
}

TEST_F(WindowTest, ACancelledComputationNeverShowsItsCurves) {
    auto* cancel = window_->findChild<QPushButton*>("cancelComputation");
    ASSERT_TRUE(cancel);
    Type(0, WayEditor::kFrequency, "1200");
    ASSERT_TRUE(window_->Computer().Busy());
    cancel->click();
    EXPECT_FALSE(window_->Computer().Busy());
    EXPECT_TRUE(window_->Problem().contains("cancelled")) << window_->Problem().toStdString();
    EXPECT_EQ(window_->MagnitudePlot().CurveCount(), 0);
    // The computation's curves, when it ends, stay unshown.
    QTest::qWait(300);
    EXPECT_EQ(window_->MagnitudePlot().CurveCount(), 0);
    // The next change computes again.
    Type(0, WayEditor::kFrequency, "1300");
    Settle();
    EXPECT_TRUE(window_->Problem().isEmpty());
    ExpectPlotsShowTheEngine();
}

}  // namespace
}  // namespace kordax::projektant
