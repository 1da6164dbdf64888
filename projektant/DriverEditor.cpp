#include "projektant/DriverEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

#include "design/model.h"
#include "projektant/DriverPicker.h"
#include "projektant/EngineText.h"
#include "projektant/NumberBox.h"
#include "projektant/WheelGuard.h"
#include "projektant/WrappedLabels.h"

namespace kordax::projektant {

using design::DriverField;

namespace {

// A closed box's alignments by Qtc, in the order of the menu after its first item.
constexpr double kClosedQtc[] = {0.5, 0.577, 0.707, 1.0};

QString Num(double v, int decimals) {
    return QString::number(v, 'f', decimals);
}

// A row of its own for a wrapped text in a colour: a problem's red or a
// note's amber.
constexpr auto kProblemColour = "#b00020";
constexpr auto kNoteColour = "#8a5a00";
QLabel* AddTextRow(QFormLayout* form, const char* colour) {
    auto* label = new QLabel;
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(QLatin1String(colour)));
    form->addRow(label);
    return label;
}

// Shows the notes in their row, or hides the row when there are none.
void ShowNotes(QLabel* label, QGroupBox* group, const QStringList& notes) {
    label->setText(notes.join(QLatin1Char('\n')));
    static_cast<QFormLayout*>(group->layout())->setRowVisible(label, !notes.isEmpty());
}

}  // namespace

DriverEditor::DriverEditor(QWidget* parent)
    : QWidget(parent), databasePath_(QString::fromLatin1(design::kDebianDriverDatabase)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    driverBox_ = new QGroupBox;
    auto* driver = new QFormLayout(driverBox_);
    pick_ = new QPushButton;
    pick_->setObjectName(QStringLiteral("pickDriver"));
    driver->addRow(pick_);
    connect(pick_, &QPushButton::clicked, this, &DriverEditor::Pick);
    AddMessage(driver, DriverField::None);
    AddNumber(driver, DriverField::Fs, 2, 1, QStringLiteral(" Hz"));
    AddNumber(driver, DriverField::Qes, 3, 1, QString());
    AddNumber(driver, DriverField::Qms, 3, 1, QString());
    AddNumber(driver, DriverField::Qts, 3, 1, QString());
    AddNumber(driver, DriverField::Vas, 2, 1e3, QStringLiteral(" l"));
    AddNumber(driver, DriverField::Re, 2, 1, QStringLiteral(" Ω"));
    AddNumber(driver, DriverField::Le, 3, 1e3, QStringLiteral(" mH"));
    AddNumber(driver, DriverField::Sd, 1, 1e4, QStringLiteral(" cm²"));
    AddNumber(driver, DriverField::Xmax, 2, 1e3, QStringLiteral(" mm"));
    derived_ = new QLabel;
    derived_->setObjectName(QStringLiteral("driverDerived"));
    derived_->setWordWrap(true);
    derived_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    driver->addRow(derived_);
    notes_ = AddTextRow(driver, kNoteColour);

    boxBox_ = new QGroupBox;
    auto* box = new QFormLayout(boxBox_);
    kind_ = new QComboBox;
    kind_->setObjectName(QStringLiteral("boxKind"));
    kind_->addItems({QString(), QString()});
    kindLabel_ = new QLabel;
    kindLabel_->setBuddy(kind_);
    box->addRow(kindLabel_, kind_);
    connect(kind_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            Emit(driver_edit::Kind(i == 1 ? design::BoxKind::Vented : design::BoxKind::Closed));
    });
    alignment_ = new QComboBox;
    alignment_->setObjectName(QStringLiteral("boxAlignment"));
    for (int i = 0; i < 5; ++i) alignment_->addItem(QString());
    alignmentLabel_ = new QLabel;
    alignmentLabel_->setBuddy(alignment_);
    box->addRow(alignmentLabel_, alignment_);
    alignmentMessage_ = AddTextRow(box, kProblemColour);
    alignmentMessage_->setObjectName(QStringLiteral("alignmentMessage"));
    box->setRowVisible(alignmentMessage_, false);
    connect(alignment_, &QComboBox::activated, this, &DriverEditor::ChooseAlignment);
    AddNumber(box, DriverField::Vb, 2, 1e3, QStringLiteral(" l"));
    AddNumber(box, DriverField::QLoss, 1, 1, QString());
    numbers_[DriverField::QLoss].spin->setSpecialValueText(QStringLiteral("∞"));
    for (DriverField f :
         {DriverField::Fs, DriverField::Qes, DriverField::Qms, DriverField::Qts, DriverField::Vas,
          DriverField::Re, DriverField::Le, DriverField::Sd, DriverField::Xmax})
        numbers_[f].spin->setSpecialValueText(QStringLiteral("–"));  // 0: not given
    ports_ = new QSpinBox;
    ports_->setObjectName(QStringLiteral("ports"));
    ports_->setRange(0, 1000);  // the engine's checks say what is beyond its range
    portsLabel_ = new QLabel;
    portsLabel_->setBuddy(ports_);
    box->addRow(portsLabel_, ports_);
    AddMessage(box, DriverField::Ports);
    connect(ports_, &QSpinBox::valueChanged, this, [this](int n) { Emit(driver_edit::Ports(n)); });
    AddNumber(box, DriverField::PortArea, 2, 1e4, QStringLiteral(" cm²"));
    AddNumber(box, DriverField::PortLength, 2, 1e2, QStringLiteral(" cm"));
    AddNumber(box, DriverField::Fb, 2, 1, QStringLiteral(" Hz"));
    boxDerived_ = new QLabel;
    boxDerived_->setObjectName(QStringLiteral("boxDerived"));
    boxDerived_->setWordWrap(true);
    boxDerived_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->addRow(boxDerived_);
    boxNotes_ = AddTextRow(box, kNoteColour);
    boxNotes_->setObjectName(QStringLiteral("boxNotes"));
    box->setRowVisible(boxNotes_, false);

    baffleBox_ = new QGroupBox;
    auto* baffle = new QFormLayout(baffleBox_);
    onBaffle_ = new QCheckBox;
    onBaffle_->setObjectName(QStringLiteral("onBaffle"));
    baffle->addRow(onBaffle_);
    connect(onBaffle_, &QCheckBox::toggled, this,
            [this](bool on) { Emit(driver_edit::OnBaffle(on)); });
    AddNumber(baffle, DriverField::BaffleWidth, 1, 1e2, QStringLiteral(" cm"));
    AddNumber(baffle, DriverField::BaffleHeight, 1, 1e2, QStringLiteral(" cm"));
    AddNumber(baffle, DriverField::BaffleX, 1, 1e2, QStringLiteral(" cm"));
    AddNumber(baffle, DriverField::BaffleY, 1, 1e2, QStringLiteral(" cm"));

    column->addWidget(driverBox_);
    column->addWidget(boxBox_);
    column->addWidget(baffleBox_);
    ScrollPastUnfocusedFields(this);
    Retranslate();
    UpdateVisibility();
}

void DriverEditor::AddNumber(QFormLayout* form, DriverField field, int decimals, double scale,
                             const QString& suffix) {
    Number n;
    n.spin = new NumberBox;
    // Wide: a value beyond the engine's range is typed as it is, and the
    // engine's message next to it names the range; nothing is clamped.
    n.spin->setRange(0, 1e6);
    n.spin->setDecimals(decimals);
    n.spin->setSuffix(suffix);
    n.spin->setKeyboardTracking(true);
    n.spin->setStepType(QAbstractSpinBox::AdaptiveDecimalStepType);
    n.label = new QLabel;
    n.label->setBuddy(n.spin);
    n.form = form;
    n.scale = scale;
    form->addRow(n.label, n.spin);
    numbers_[field] = n;
    AddMessage(form, field);
    connect(n.spin, &QDoubleSpinBox::valueChanged, this,
            [this, field, scale](double v) { Emit(driver_edit::Number(field, v / scale)); });
}

void DriverEditor::AddMessage(QFormLayout* form, DriverField field) {
    QLabel* message = AddTextRow(form, kProblemColour);
    form->setRowVisible(message, false);
    messages_[field] = message;
}

QDoubleSpinBox* DriverEditor::Field(DriverField field) const {
    const auto it = numbers_.find(field);
    return it == numbers_.end() ? nullptr : it->second.spin;
}

QString DriverEditor::MessageAt(DriverField field) const {
    const auto it = messages_.find(field);
    return it == messages_.end() || it->second->isHidden() ? QString() : it->second->text();
}

QString DriverEditor::Derived() const {
    return derived_->text();
}

QString DriverEditor::BoxDerived() const {
    return boxDerived_->text();
}

void DriverEditor::Emit(const DriverEdit& edit) {
    if (showing_) return;
    alignmentMessage_->clear();
    static_cast<QFormLayout*>(boxBox_->layout())->setRowVisible(alignmentMessage_, false);
    emit Edited(edit);
}

void DriverEditor::ChooseAlignment(int index) {
    if (showing_ || index <= 0) return;
    {
        const QSignalBlocker block(alignment_);
        alignment_->setCurrentIndex(0);  // a choice made, not a state kept
    }
    QString error;
    std::optional<DriverEdit> edit;
    if (shown_.box.kind == design::BoxKind::Closed) {
        edit = driver_edit::ClosedAlignment(shown_, kClosedQtc[index - 1], &error);
    } else {
        std::optional<design::VentedAlignment> which;
        if (index == 2) which = design::VentedAlignment::B4;
        if (index == 3) which = design::VentedAlignment::QB3;
        if (index == 4) which = design::VentedAlignment::C4;
        edit = driver_edit::VentedAlignment(shown_, which, &error);
    }
    if (edit) {
        Emit(*edit);
        return;
    }
    alignmentMessage_->setText(EngineText(error));
    static_cast<QFormLayout*>(boxBox_->layout())->setRowVisible(alignmentMessage_, true);
    FitWrappedLabels(this);
}

void DriverEditor::Pick() {
    DriverPicker picker(databasePath_, this);
    if (picker.exec() != QDialog::Accepted) return;
    if (const auto entry = picker.Chosen()) Emit(driver_edit::FromDatabase(*entry));
}

void DriverEditor::Retranslate() {
    driverBox_->setTitle(tr("Driver from its parameters"));
    boxBox_->setTitle(tr("Box"));
    baffleBox_->setTitle(tr("Baffle"));
    pick_->setText(tr("Pick from the driver &database…"));
    pick_->setToolTip(tr("Fill the parameters from the drivers of the qspeakers database"));
    struct Text {
        DriverField field;
        QString label, tip;
    };
    const Text texts[] = {
        {DriverField::Fs, tr("Fs:"), tr("Free-air resonance Fs (Hz)")},
        {DriverField::Qes, tr("Qes:"),
         tr("Electrical Q at Fs; two of Qes, Qms and Qts are needed")},
        {DriverField::Qms, tr("Qms:"), tr("Mechanical Q at Fs; 0 when not given")},
        {DriverField::Qts, tr("Qts:"), tr("Total Q at Fs; 0 when not given")},
        {DriverField::Vas, tr("Vas:"), tr("Air volume of the suspension's compliance (litres)")},
        {DriverField::Re, tr("Re:"), tr("DC resistance of the voice coil (Ω)")},
        {DriverField::Le, tr("Le:"), tr("Inductance of the voice coil (mH); 0 for none")},
        {DriverField::Sd, tr("Sd:"), tr("Effective area of the cone (cm²)")},
        {DriverField::Xmax, tr("Xmax:"), tr("Linear excursion, one way (mm); 0 when not given")},
        {DriverField::Vb, tr("Volume Vb:"), tr("Net inside volume of the box (litres)")},
        {DriverField::QLoss, tr("Losses Q:"),
         tr("Absorption Q of a closed box at fc, leakage QL of a vented box at fb; "
            "∞ (0) for none")},
        {DriverField::PortArea, tr("Port area:"), tr("Cross-section of each port (cm²)")},
        {DriverField::PortLength, tr("Port length:"),
         tr("Physical length of each port (cm); typing it sets the tuning it gives")},
        {DriverField::Fb, tr("Tuning fb:"),
         tr("Tuning of the vented box (Hz); the port's "
            "length follows from it")},
        {DriverField::BaffleWidth, tr("Width:"), tr("Width of the baffle (cm)")},
        {DriverField::BaffleHeight, tr("Height:"), tr("Height of the baffle (cm)")},
        {DriverField::BaffleX, tr("Driver from left:"),
         tr("The driver's centre from the baffle's left edge (cm)")},
        {DriverField::BaffleY, tr("Driver from bottom:"),
         tr("The driver's centre from the baffle's bottom edge (cm)")},
    };
    for (const Text& t : texts) {
        Number& n = numbers_[t.field];
        n.label->setText(t.label);
        n.spin->setAccessibleName(t.label.chopped(1));
        n.spin->setToolTip(t.tip);
        n.label->setToolTip(t.tip);
    }
    kindLabel_->setText(tr("Kind:"));
    kind_->setItemText(0, tr("closed"));
    kind_->setItemText(1, tr("vented"));
    kind_->setAccessibleName(tr("Kind of box"));
    alignmentLabel_->setText(tr("Alignment:"));
    alignment_->setAccessibleName(tr("Box alignment"));
    alignment_->setToolTip(
        tr("Sets the box's volume (and a vented box's tuning) for the "
           "driver as it is"));
    portsLabel_->setText(tr("Ports:"));
    ports_->setAccessibleName(tr("Number of ports"));
    onBaffle_->setText(tr("On a baffle (the baffle step)"));
    onBaffle_->setToolTip(
        tr("The diffraction of the baffle's edges in the way's response; "
           "leave it off for a measured response that holds it"));
    UpdateVisibility();
}

void DriverEditor::UpdateVisibility() {
    const bool vented = kind_->currentIndex() == 1;
    auto* box = static_cast<QFormLayout*>(boxBox_->layout());
    for (DriverField f : {DriverField::PortArea, DriverField::PortLength, DriverField::Fb})
        box->setRowVisible(numbers_[f].spin, vented);
    box->setRowVisible(ports_, vented);
    alignment_->setItemText(0, tr("choose…"));
    if (vented) {
        alignment_->setItemText(1, tr("for this driver's Qts"));
        alignment_->setItemText(2, tr("B4 (Butterworth)"));
        alignment_->setItemText(3, tr("QB3 (quasi-Butterworth)"));
        alignment_->setItemText(4, tr("C4 (Chebyshev)"));
    } else {
        alignment_->setItemText(1, tr("Qtc 0.5"));
        alignment_->setItemText(2, tr("Qtc 0.577 (Bessel)"));
        alignment_->setItemText(3, tr("Qtc 0.707 (Butterworth)"));
        alignment_->setItemText(4, tr("Qtc 1.0"));
    }
    auto* baffle = static_cast<QFormLayout*>(baffleBox_->layout());
    for (DriverField f : {DriverField::BaffleWidth, DriverField::BaffleHeight, DriverField::BaffleX,
                          DriverField::BaffleY})
        baffle->setRowVisible(numbers_[f].spin, onBaffle_->isChecked());
}

void DriverEditor::Show(const design::Design& design, int way) {
    if (way < 0 || way >= static_cast<int>(design.ways.size())) return;
    const design::BoxedDriver& d = design.ways[static_cast<std::size_t>(way)].driver;
    shown_ = d;
    showing_ = true;
    auto number = [this](DriverField field, double si) {
        Number& n = numbers_[field];
        const double value = si * n.scale;
        // A field that already shows the value (being typed in) is left alone.
        if (std::abs(n.spin->value() - value) > 0.5 * std::pow(10.0, -n.spin->decimals()))
            n.spin->setValue(value);
    };
    number(DriverField::Fs, d.ts.fs);
    number(DriverField::Qes, d.ts.qes);
    number(DriverField::Qms, d.ts.qms);
    number(DriverField::Qts, d.ts.qts);
    number(DriverField::Vas, d.ts.vas);
    number(DriverField::Re, d.ts.re);
    number(DriverField::Le, d.ts.le);
    number(DriverField::Sd, d.ts.sd);
    number(DriverField::Xmax, d.ts.xmax);
    kind_->setCurrentIndex(d.box.kind == design::BoxKind::Vented ? 1 : 0);
    number(DriverField::Vb, d.box.vb);
    number(DriverField::QLoss, std::isinf(d.box.q_loss) ? 0 : d.box.q_loss);
    ports_->setValue(d.box.port.count);
    number(DriverField::PortArea, d.box.port.area);
    number(DriverField::Fb, d.box.fb);
    onBaffle_->setChecked(d.on_baffle);
    number(DriverField::BaffleWidth, d.baffle.width);
    number(DriverField::BaffleHeight, d.baffle.height);
    number(DriverField::BaffleX, d.baffle.x);
    number(DriverField::BaffleY, d.baffle.y);
    UpdateVisibility();
    showing_ = false;
}

void DriverEditor::ShowReport(const design::DriverReport& r) {
    for (auto& [field, label] : messages_) {
        const bool here = !r.problem.empty() && r.field == field;
        // A problem about a field that is not in view is shown at the top.
        label->setText(here ? EngineText(r.problem) : QString());
        QFormLayout* form =
            field == DriverField::Ports || field == DriverField::None
                ? static_cast<QFormLayout*>(field == DriverField::None ? driverBox_->layout()
                                                                       : boxBox_->layout())
                : numbers_[field].form;
        form->setRowVisible(label, here);
    }
    // The port's length is the engine's, from the tuning.
    if (r.port_length > 0) {
        showing_ = true;
        Number& n = numbers_[DriverField::PortLength];
        if (!n.spin->hasFocus()) n.spin->setValue(r.port_length * n.scale);
        showing_ = false;
    }
    QString derived;
    if (r.derived) {
        const design::Driver& d = r.driver;
        derived = tr("Qts %1 · Qes %2 · Qms %3")
                      .arg(Num(d.ts.qts, 3), Num(d.ts.qes, 3), Num(d.ts.qms, 3));
        if (d.mms > 0)
            derived += QStringLiteral("\n") +
                       tr("Mms %1 g · Cms %2 mm/N · Rms %3 kg/s")
                           .arg(Num(d.mms * 1e3, 2), Num(d.cms * 1e3, 3), Num(d.rms, 2));
        if (d.bl > 0) derived += QStringLiteral(" · ") + tr("Bl %1 T·m").arg(Num(d.bl, 2));
        if (d.eta0 > 0)
            derived +=
                QStringLiteral("\n") +
                tr("η0 %1 % · %2 dB at 1 W, 1 m").arg(Num(d.eta0 * 100, 3), Num(d.spl_1w, 1));
        if (d.spl_2v83 != 0)
            derived += QStringLiteral(" · ") + tr("%1 dB at 2.83 V").arg(Num(d.spl_2v83, 1));
    }
    derived_->setText(derived);
    QStringList notes;
    if (r.derived)
        for (const std::string& note : r.driver.notes) notes << EngineText(note);
    ShowNotes(notes_, driverBox_, notes);
    QString box;
    if (r.problem.empty() && r.derived) {
        if (r.fc > 0)
            box = tr("α %1 · fc %2 Hz · Qtc %3").arg(Num(r.alpha, 3), Num(r.fc, 1), Num(r.qtc, 3));
        else
            box = tr("α %1 · h = fb/Fs %2 · port length %3 cm")
                      .arg(Num(r.alpha, 3), Num(r.h, 3), Num(r.port_length * 100, 2));
        box += QStringLiteral("\n") + tr("f3 %1 Hz (−3 dB)").arg(Num(r.f3, 1));
    }
    boxDerived_->setText(box);
    QStringList boxNotes;
    if (r.problem.empty())
        for (const std::string& note : r.notes) boxNotes << EngineText(note);
    ShowNotes(boxNotes_, boxBox_, boxNotes);
    FitWrappedLabels(this);
}

void DriverEditor::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitWrappedLabels(this);
}

}  // namespace kordax::projektant
