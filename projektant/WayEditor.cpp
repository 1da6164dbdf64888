#include "projektant/WayEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "projektant/DesignAccess.h"
#include "projektant/NumberBox.h"
#include "projektant/WheelGuard.h"

namespace kordax::projektant {

WayEditor::WayEditor(int index, QWidget* parent) : QWidget(parent), index_(index) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    // Filter.
    filterBox_ = new QGroupBox;
    auto* filter = new QFormLayout(filterBox_);
    auto* pass = new QComboBox;
    for (int i = 0; i < static_cast<int>(PassChoices().size()); ++i) pass->addItem(QString());
    auto* order = new QSpinBox;
    order->setRange(1, 4);
    auto* alignment = new QComboBox;
    for (std::size_t i = 0; i < AlignmentChoices().size(); ++i) alignment->addItem(QString());
    widgets_[kPass] = pass;
    widgets_[kOrder] = order;
    widgets_[kAlignment] = alignment;
    for (Field f : {kPass, kOrder, kAlignment}) {
        labels_[f] = new QLabel;
        labels_[f]->setBuddy(widgets_[f]);
        filter->addRow(labels_[f], widgets_[f]);
    }
    // Where the alignment chosen has no filter of the order chosen, it says so.
    choiceNote_ = new QLabel;
    choiceNote_->setObjectName(QStringLiteral("choiceNote"));
    choiceNote_->setWordWrap(true);
    filter->addRow(choiceNote_);
    filter->setRowVisible(choiceNote_, false);
    using Key = WayEdit::Key;
    AddNumber(filter, kFrequency, Key::Frequency, 0, QStringLiteral(" Hz"));
    AddNumber(filter, kFrequency2, Key::Frequency2, 0, QStringLiteral(" Hz"));
    AddNumber(filter, kOhms, Key::Ohms, 2, QStringLiteral(" Ω"));
    connect(pass, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) Emit(edit::Pass(MenuValue(PassChoices(), i, design::FilterType::LowPass)));
    });
    connect(order, &QSpinBox::valueChanged, this, [this](int v) { Emit(edit::Order(v)); });
    connect(alignment, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            Emit(edit::Alignment(MenuValue(AlignmentChoices(), i, design::Alignment::Butterworth)));
    });

    // Load.
    loadBox_ = new QGroupBox;
    auto* load = new QFormLayout(loadBox_);
    auto* kind = new QComboBox;
    for (std::size_t i = 0; i < LoadKindChoices().size(); ++i) kind->addItem(QString());
    widgets_[kLoadKind] = kind;
    labels_[kLoadKind] = new QLabel;
    labels_[kLoadKind]->setBuddy(kind);
    load->addRow(labels_[kLoadKind], kind);
    connect(kind, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            Emit(edit::LoadKind(MenuValue(LoadKindChoices(), i, design::LoadKind::Resistor)));
    });
    AddNumber(load, kRe, Key::Re, 2, QStringLiteral(" Ω"));
    AddNumber(load, kLe, Key::Le, 3, QStringLiteral(" mH"), 1000);
    AddNumber(load, kFs, Key::Fs, 1, QStringLiteral(" Hz"));
    AddNumber(load, kQes, Key::Qes, 3, QString());
    AddNumber(load, kQms, Key::Qms, 3, QString());

    auto fileRow = [this, load](Field field, QPushButton*& browse, QPushButton** clear) {
        auto* row = new QWidget;
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        auto* path = new QLineEdit;
        path->setReadOnly(true);
        h->addWidget(path, 1);
        browse = new QPushButton;
        h->addWidget(browse);
        connect(browse, &QPushButton::clicked, this, [this, field] { Browse(field); });
        if (clear) {
            *clear = new QPushButton;
            h->addWidget(*clear);
            connect(*clear, &QPushButton::clicked, this, [this] { Emit(edit::ResponseFile({})); });
        }
        widgets_[field] = path;
        labels_[field] = new QLabel;
        labels_[field]->setBuddy(browse);
        load->addRow(labels_[field], row);
        return row;
    };
    fileRow(kImpedanceFile, browseImpedance_, nullptr);
    fileRow(kResponseFile, browseResponse_, &clearResponse_);

    // The response's phase and timing.
    timingBox_ = new QGroupBox;
    auto* timing = new QFormLayout(timingBox_);
    auto* phase = new QComboBox;
    for (std::size_t i = 0; i < PhaseChoices().size(); ++i) phase->addItem(QString());
    widgets_[kResponsePhase] = phase;
    labels_[kResponsePhase] = new QLabel;
    labels_[kResponsePhase]->setBuddy(phase);
    timing->addRow(labels_[kResponsePhase], phase);
    connect(phase, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            Emit(edit::ResponsePhase(MenuValue(PhaseChoices(), i, design::ResponsePhase::Auto)));
    });
    // A tail's field one step below its range says "the file's own slope".
    for (const auto& [field, key] :
         {std::pair{kTailLow, Key::TailLow}, std::pair{kTailHigh, Key::TailHigh}}) {
        QDoubleSpinBox* tail = AddNumber(timing, field, key, 1, QStringLiteral(" dB/oct"));
        tail->setMinimum(RangeOf(key).min - 1);
        tail->setSingleStep(6);
    }
    AddNumber(timing, kOffset, Key::Offset, 2, QStringLiteral(" mm"));
    warning_ = new QLabel;
    warning_->setObjectName(QStringLiteral("wayWarning"));
    warning_->setWordWrap(true);
    timing->addRow(warning_);
    timing->setRowVisible(warning_, false);

    // Zobel, notch, L-pad and polarity.
    correctionBox_ = new QGroupBox;
    auto* correction = new QFormLayout(correctionBox_);
    auto check = [this, correction](Field field, WayEdit (*make)(bool)) {
        auto* box = new QCheckBox;
        widgets_[field] = box;
        correction->addRow(box);
        connect(box, &QCheckBox::toggled, this, [this, make](bool on) { Emit(make(on)); });
        return box;
    };
    check(kZobel, &edit::Zobel);
    AddNumber(correction, kZobelK, Key::ZobelK, 3, QString());
    check(kNotch, &edit::Notch);
    AddNumber(correction, kLPad, Key::LPad, 1, QStringLiteral(" dB"));
    check(kInverted, &edit::Inverted);

    column->addWidget(filterBox_);
    column->addWidget(loadBox_);
    column->addWidget(timingBox_);
    column->addWidget(correctionBox_);
    ScrollPastUnfocusedFields(this);
    Retranslate();
}

QDoubleSpinBox* WayEditor::AddNumber(QFormLayout* form, Field field, WayEdit::Key key, int decimals,
                                     const QString& suffix, double scale) {
    auto* spin = new NumberBox;
    const FieldRange range = RangeOf(key);
    spin->setRange(range.min * scale, range.max * scale);
    spin->setDecimals(decimals);
    spin->setSuffix(suffix);
    spin->setKeyboardTracking(true);  // the plots follow each digit typed
    spin->setAccelerated(true);
    if (field == kFrequency || field == kFrequency2 || field == kFs)
        spin->setStepType(QAbstractSpinBox::AdaptiveDecimalStepType);
    else
        spin->setSingleStep(decimals >= 2 ? 0.1 : 0.5);
    widgets_[field] = spin;
    labels_[field] = new QLabel;
    labels_[field]->setBuddy(spin);
    form->addRow(labels_[field], spin);
    connect(spin, &QDoubleSpinBox::valueChanged, this, [this, key, scale](double v) {
        using Key = WayEdit::Key;
        const double x = v / scale;
        switch (key) {
            case Key::Frequency:
                return Emit(edit::Frequency(x));
            case Key::Frequency2:
                return Emit(edit::Frequency2(x));
            case Key::Ohms:
                return Emit(edit::Ohms(x));
            case Key::Re:
                return Emit(edit::Re(x));
            case Key::Le:
                return Emit(edit::Le(x));
            case Key::Fs:
                return Emit(edit::Fs(x));
            case Key::Qes:
                return Emit(edit::Qes(x));
            case Key::Qms:
                return Emit(edit::Qms(x));
            case Key::ZobelK:
                return Emit(edit::ZobelK(x));
            case Key::LPad:
                return Emit(edit::LPad(x));
            case Key::TailLow:
            case Key::TailHigh: {
                // Below the range: the file's own slope.
                const std::optional<double> slope =
                    x < RangeOf(key).min ? std::nullopt : std::optional<double>(x);
                return Emit(key == Key::TailLow ? edit::TailLow(slope) : edit::TailHigh(slope));
            }
            case Key::Offset:
                return Emit(edit::Offset(x));
            case Key::None:
                return;
        }
    });
    return spin;
}

QString WayEditor::WayName(int i, int n) {
    if (n == 1) return tr("Full range");
    if (i == 0) return tr("Woofer");
    if (i == n - 1) return tr("Tweeter");
    return tr("Mid-range");
}

void WayEditor::Emit(const WayEdit& edit) {
    if (showing_) return;
    emit Edited(edit);
}

QString WayEditor::ChoiceNote() const {
    return choiceNote_->text();
}

void WayEditor::ShowWarning(const QString& warning) {
    warning_->setText(warning);
    static_cast<QFormLayout*>(timingBox_->layout())->setRowVisible(warning_, !warning.isEmpty());
}

QString WayEditor::Warning() const {
    return warning_->text();
}

const std::array<design::ResponsePhase, 3>& WayEditor::PhaseChoices() {
    static constexpr std::array<design::ResponsePhase, 3> kChoices = {
        design::ResponsePhase::Auto, design::ResponsePhase::Measured,
        design::ResponsePhase::Minimum};
    return kChoices;
}

void WayEditor::Browse(Field field) {
    const bool zma = field == kImpedanceFile;
    const QString current = static_cast<QLineEdit*>(widgets_[field])->text();
    const QString path = QFileDialog::getOpenFileName(
        this, zma ? tr("Measured Impedance") : tr("Measured Response"), QFileInfo(current).path(),
        zma ? tr("Impedance measurements (*.zma *.txt *.csv);;All files (*)")
            : tr("Response measurements (*.frd *.txt *.csv);;All files (*)"));
    if (!path.isEmpty())
        emit FileRequested(
            zma ? design::MeasurementKind::Impedance : design::MeasurementKind::Response, path);
}

void WayEditor::Retranslate() {
    filterBox_->setTitle(tr("Filter"));
    loadBox_->setTitle(tr("Driver"));
    correctionBox_->setTitle(tr("Impedance and level"));
    timingBox_->setTitle(tr("Phase and timing"));
    auto* phase = static_cast<QComboBox*>(widgets_[kResponsePhase]);
    const auto& phases = PhaseChoices();
    for (std::size_t i = 0; i < phases.size(); ++i) {
        QString label;
        switch (phases[i]) {
            case design::ResponsePhase::Auto:
                label = tr("as the file gives it");
                break;
            case design::ResponsePhase::Measured:
                label = tr("measured");
                break;
            case design::ResponsePhase::Minimum:
                label = tr("minimum phase of the level");
                break;
        }
        phase->setItemText(static_cast<int>(i), label);
    }
    for (Field f : {kTailLow, kTailHigh})
        static_cast<QDoubleSpinBox*>(widgets_[f])->setSpecialValueText(tr("the file's own"));

    auto* pass = static_cast<QComboBox*>(widgets_[kPass]);
    const auto& passes = PassChoices();
    for (int i = 0; i < static_cast<int>(passes.size()); ++i)
        pass->setItemText(i, PassLabel(passes[static_cast<std::size_t>(i)]));
    auto* alignment = static_cast<QComboBox*>(widgets_[kAlignment]);
    const auto& alignments = AlignmentChoices();
    for (std::size_t i = 0; i < alignments.size(); ++i)
        alignment->setItemText(static_cast<int>(i), AlignmentLabel(alignments[i]));
    auto* kind = static_cast<QComboBox*>(widgets_[kLoadKind]);
    const auto& kinds = LoadKindChoices();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        QString label;
        switch (kinds[i]) {
            case design::LoadKind::Resistor:
                label = tr("resistor");
                break;
            case design::LoadKind::VoiceCoil:
                label = tr("voice-coil model");
                break;
            case design::LoadKind::Measured:
                label = tr("measured impedance (.zma)");
                break;
            case design::LoadKind::Driver:
                label = tr("driver from its parameters, in its box");
                break;
        }
        kind->setItemText(static_cast<int>(i), label);
    }

    // Label, accessible name, tooltip (what it is and its unit).
    struct Text {
        Field field;
        QString label, name, tip;
    };
    const Text texts[] = {
        {kPass, tr("&Type:"), tr("Filter type"),
         tr("Low-pass, high-pass or band-pass filter of this way")},
        {kOrder, tr("&Order:"), tr("Filter order"),
         tr("Order of the filter, 1 to 4 (6 dB per octave each)")},
        {kAlignment, tr("Ali&gnment:"), tr("Filter alignment"),
         tr("Shape of the filter: Butterworth, Linkwitz-Riley, Bessel, Chebyshev, Legendre, "
            "Gaussian or linear phase")},
        {kFrequency, tr("Freq&uency:"), tr("Crossover frequency in hertz"),
         tr("Crossover frequency (Hz); for a band-pass the lower corner f1")},
        {kFrequency2, tr("Upper fre&quency:"), tr("Upper crossover frequency in hertz"),
         tr("Upper corner f2 of the band-pass (Hz)")},
        {kLoadKind, tr("Loa&d:"), tr("Kind of load"),
         tr("What the filter drives: a resistor, a voice-coil model, a measured impedance or "
            "the driver from its Thiele-Small parameters in its box")},
        {kOhms, tr("I&mpedance:"), tr("Nominal impedance in ohms"),
         tr("The driver's nominal impedance, which the filter is designed for, and the "
            "resistance of a resistor load (Ω)")},
        {kRe, tr("&Re:"), tr("Voice-coil resistance Re in ohms"),
         tr("DC resistance of the voice coil, Re (Ω)")},
        {kLe, tr("&Le:"), tr("Voice-coil inductance Le in millihenries"),
         tr("Inductance of the voice coil, Le (mH)")},
        {kFs, tr("F&s:"), tr("Resonance frequency Fs in hertz"),
         tr("Free-air resonance of the driver, Fs (Hz); 0 leaves the resonance out")},
        {kQes, tr("Qes:"), tr("Electrical Q, Qes"),
         tr("Electrical quality factor at resonance, Qes (no unit)")},
        {kQms, tr("Qms:"), tr("Mechanical Q, Qms"),
         tr("Mechanical quality factor at resonance, Qms (no unit)")},
        {kImpedanceFile, tr("Impedance file:"), tr("Measured impedance file"),
         tr("The driver's measured impedance: a .zma file of Hz, Ω and degrees")},
        {kResponseFile, tr("Response file:"), tr("Measured response file"),
         tr("The driver's measured response: a .frd file of Hz, dB and degrees, or of Hz "
            "and dB alone; without it the plots show the voltage on the driver")},
        {kResponsePhase, tr("Phase:"), tr("Phase of the response file"),
         tr("The measured phase of the response file, or the minimum phase of its level "
            "(derived from the level alone); as the file gives it: measured when it holds a "
            "phase, minimum when not")},
        {kTailLow, tr("Low tail:"), tr("Slope below the file in dB per octave"),
         tr("The level's slope below the file's first frequency that the minimum phase "
            "takes (dB/octave, rising with frequency positive, -60 to 60); at the bottom, "
            "the file's own slope at its end")},
        {kTailHigh, tr("High tail:"), tr("Slope above the file in dB per octave"),
         tr("The level's slope above the file's last frequency that the minimum phase "
            "takes (dB/octave, -60 to 60); at the bottom, the file's own slope at its end")},
        {kOffset, tr("Offset:"), tr("Acoustic offset in millimetres"),
         tr("How far the driver's acoustic centre lies behind the common reference plane "
            "(mm; negative is nearer the listener): a delay of offset / 343.2 m/s")},
        {kZobel, tr("&Zobel network"), tr("Zobel network"),
         tr("An RC network across the driver that flattens the rise of its impedance")},
        {kZobelK, tr("Zobel &k:"), tr("Zobel factor k"),
         tr("Zobel resistance as a multiple of Re (no unit): 1.25 is usual, 1 is exact")},
        {kNotch, tr("&Notch at resonance"), tr("Notch at resonance"),
         tr("A series RLC across the driver that flattens its impedance peak at Fs")},
        {kLPad, tr("L-&pad:"), tr("L-pad attenuation in decibels"),
         tr("Attenuation of the L-pad in front of the driver (dB); 0 for none")},
        {kInverted, tr("Inverted polarit&y"), tr("Inverted polarity"),
         tr("The driver connected the other way round (its response turned by 180°)")},
    };
    for (const Text& t : texts) {
        QWidget* w = widgets_[t.field];
        if (labels_[t.field]) labels_[t.field]->setText(t.label);
        if (auto* box = qobject_cast<QCheckBox*>(w)) box->setText(t.label);
        w->setAccessibleName(t.name);
        w->setToolTip(t.tip);
        tips_[t.field] = t.tip;
        if (labels_[t.field]) labels_[t.field]->setToolTip(t.tip);
    }
    browseImpedance_->setText(tr("Browse…"));
    browseImpedance_->setAccessibleName(tr("Choose the measured impedance file"));
    browseImpedance_->setToolTip(tr("Choose a .zma, .txt or .csv file (Hz, Ω, degrees)"));
    browseResponse_->setText(tr("Browse…"));
    browseResponse_->setAccessibleName(tr("Choose the measured response file"));
    browseResponse_->setToolTip(tr("Choose a .frd, .txt or .csv file (Hz, dB, degrees)"));
    clearResponse_->setText(tr("Clear"));
    clearResponse_->setAccessibleName(tr("Remove the measured response file"));
    clearResponse_->setToolTip(tr("Plot the voltage on the driver instead of a measured response"));
}

void WayEditor::Show(const design::Design& design, int way, const FilterChoice& chosen) {
    if (way < 0 || way >= static_cast<int>(design.ways.size())) return;
    const design::Way& w = design.ways[static_cast<std::size_t>(way)];
    showing_ = true;
    auto number = [this](Field field, double value) {
        auto* spin = static_cast<QDoubleSpinBox*>(widgets_[field]);
        // A field that already shows the value (being typed in) is left alone.
        if (std::abs(spin->value() - value) > 0.5 * std::pow(10.0, -spin->decimals()))
            spin->setValue(value);
    };
    auto choice = [this](Field field, int index) {
        static_cast<QComboBox*>(widgets_[field])->setCurrentIndex(index);
    };
    auto flag = [this](Field field, bool on) {
        static_cast<QCheckBox*>(widgets_[field])->setChecked(on);
    };
    auto file = [this](Field field, const std::string& path) {
        auto* edit = static_cast<QLineEdit*>(widgets_[field]);
        const QString text = QString::fromStdString(path);
        edit->setText(QFileInfo(text).fileName());
        edit->setCursorPosition(0);  // the start of the name, where it is narrow
        edit->setToolTip(text.isEmpty() ? tips_[field] : tips_[field] + '\n' + text);
    };
    choice(kPass, MenuIndex(PassChoices(), w.filter.type));
    static_cast<QSpinBox*>(widgets_[kOrder])->setValue(w.filter.order);
    widgets_[kOrder]->setEnabled(w.filter.type != design::FilterType::SeriesBandPass);
    choice(kAlignment, MenuIndex(AlignmentChoices(), w.filter.alignment));
    const QString note = projektant::ChoiceNote(w.filter, chosen);
    choiceNote_->setText(note);
    static_cast<QFormLayout*>(filterBox_->layout())->setRowVisible(choiceNote_, !note.isEmpty());
    widgets_[kAlignment]->setEnabled(w.filter.type != design::FilterType::SeriesBandPass &&
                                     w.filter.order > 1);
    number(kFrequency, w.filter.f1);
    number(kFrequency2, w.filter.f2);
    choice(kLoadKind, MenuIndex(LoadKindChoices(), w.load.kind));
    number(kOhms, w.filter.ohms);
    number(kRe, w.load.coil.re);
    number(kLe, w.load.coil.le * 1000);
    number(kFs, w.load.coil.fs);
    number(kQes, w.load.coil.qes);
    number(kQms, w.load.coil.qms);
    file(kImpedanceFile, w.load.file);
    file(kResponseFile, w.response_file);
    clearResponse_->setEnabled(!w.response_file.empty());
    flag(kZobel, w.zobel);
    number(kZobelK, w.zobel_k);
    flag(kNotch, w.notch);
    number(kLPad, w.lpad_db);
    flag(kInverted, w.inverted);
    choice(kResponsePhase, MenuIndex(PhaseChoices(), w.response_phase));
    const auto tail = [&](Field field, WayEdit::Key key, const std::optional<double>& slope) {
        number(field, slope ? *slope : RangeOf(key).min - 1);
    };
    tail(kTailLow, WayEdit::Key::TailLow, w.response_tails.low);
    tail(kTailHigh, WayEdit::Key::TailHigh, w.response_tails.high);
    number(kOffset, w.offset_mm);
    // The phase and its tails are the response file's.
    for (Field f : {kResponsePhase, kTailLow, kTailHigh})
        widgets_[f]->setEnabled(!w.response_file.empty());
    UpdateVisibility();
    showing_ = false;
}

void WayEditor::AddBelowLoad(QWidget* widget) {
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->insertWidget(column->indexOf(loadBox_) + 1, widget);
}

void WayEditor::UpdateVisibility() {
    auto* form = static_cast<QFormLayout*>(loadBox_->layout());
    const design::LoadKind kind =
        MenuValue(LoadKindChoices(), static_cast<QComboBox*>(widgets_[kLoadKind])->currentIndex(),
                  design::LoadKind::Resistor);
    // The voice-coil values stay in view for a measured load too: the Zobel
    // takes Re and Le from them, the notch Re, Fs, Qes and Qms.
    // A driver from its parameters gives them itself (its editor is below).
    const bool coil = kind != design::LoadKind::Driver &&
                      (kind != design::LoadKind::Resistor ||
                       static_cast<QCheckBox*>(widgets_[kZobel])->isChecked() ||
                       static_cast<QCheckBox*>(widgets_[kNotch])->isChecked());
    for (Field f : {kRe, kLe, kFs, kQes, kQms}) form->setRowVisible(widgets_[f], coil);
    form->setRowVisible(widgets_[kImpedanceFile]->parentWidget(),
                        kind == design::LoadKind::Measured);
    auto* filter = static_cast<QFormLayout*>(filterBox_->layout());
    filter->setRowVisible(
        widgets_[kFrequency2],
        IsBandPass(MenuValue(PassChoices(),
                             static_cast<QComboBox*>(widgets_[kPass])->currentIndex(),
                             design::FilterType::LowPass)));
    widgets_[kZobelK]->setEnabled(static_cast<QCheckBox*>(widgets_[kZobel])->isChecked());
}

}  // namespace kordax::projektant
