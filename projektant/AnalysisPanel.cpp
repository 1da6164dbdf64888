#include "projektant/AnalysisPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "projektant/NumberBox.h"
#include "projektant/WheelGuard.h"

namespace kordax::projektant {

namespace {

QDoubleSpinBox* Spin(const char* name, double low, double high, int decimals, double value,
                     const QString& suffix) {
    auto* spin = new NumberBox;
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(low, high);
    spin->setDecimals(decimals);
    spin->setValue(value);
    spin->setSuffix(suffix);
    spin->setKeyboardTracking(false);  // a number is taken when it is typed whole
    return spin;
}

}  // namespace

AnalysisPanel::AnalysisPanel(QWidget* parent) : QWidget(parent) {
    const Amplifier amplifier;
    const SpreadSettings spread;

    amplifierBox_ = new QGroupBox;
    by_ = new QComboBox;
    by_->setObjectName(QStringLiteral("amplifierBy"));
    by_->addItems({QString(), QString()});
    // The ranges are the engine's (design/stress.h).
    watts_ = Spin("amplifierWatts", 0.1, 100000, 1, amplifier.watts, QStringLiteral(" W"));
    intoLabel_ = new QLabel;
    ohms_ = Spin("amplifierOhms", 0.1, 1000, 1, amplifier.ohms, QStringLiteral(" Ω"));
    volts_ = Spin("amplifierVolts", 0.001, 1000, 3, amplifier.volts, QStringLiteral(" V"));
    signal_ = new QComboBox;
    signal_->setObjectName(QStringLiteral("amplifierSignal"));
    signal_->addItems({QString(), QString()});
    // The signal on a row of its own, as the spread's rows below: the pane
    // is narrow.
    auto* amplifierRows = new QVBoxLayout(amplifierBox_);
    auto* amp = new QHBoxLayout;
    amp->addWidget(by_);
    amp->addWidget(watts_);
    amp->addWidget(intoLabel_);
    amp->addWidget(ohms_);
    amp->addWidget(volts_);
    amp->addStretch(1);
    amplifierRows->addLayout(amp);
    amplifierRows->addWidget(signal_);

    spreadBox_ = new QGroupBox;
    toleranceLabel_ = new QLabel;
    capacitor_ =
        Spin("toleranceC", 0, 50, 1, 100 * spread.tolerances.capacitor, QStringLiteral(" %"));
    capacitor_->setPrefix(QStringLiteral("C "));
    inductor_ =
        Spin("toleranceL", 0, 50, 1, 100 * spread.tolerances.inductor, QStringLiteral(" %"));
    inductor_->setPrefix(QStringLiteral("L "));
    resistor_ =
        Spin("toleranceR", 0, 50, 1, 100 * spread.tolerances.resistor, QStringLiteral(" %"));
    resistor_->setPrefix(QStringLiteral("R "));
    distribution_ = new QComboBox;
    distribution_->setObjectName(QStringLiteral("distribution"));
    distribution_->addItems({QString(), QString()});
    distribution_->setCurrentIndex(
        spread.tolerances.distribution == design::Distribution::Gaussian ? 0 : 1);
    runsLabel_ = new QLabel;
    runs_ = new QSpinBox;
    runs_->setObjectName(QStringLiteral("runs"));
    runs_->setRange(2, kMaxRuns);
    runs_->setValue(spread.runs);
    runs_->setKeyboardTracking(false);
    runsLabel_->setBuddy(runs_);
    seedLabel_ = new QLabel;
    seed_ = new QSpinBox;
    seed_->setObjectName(QStringLiteral("seed"));
    seed_->setRange(0, 2147483647);
    seed_->setValue(static_cast<int>(spread.seed));
    seed_->setKeyboardTracking(false);
    seedLabel_->setBuddy(seed_);
    on_ = new QCheckBox;
    on_->setObjectName(QStringLiteral("showSpread"));
    progress_ = new QProgressBar;
    progress_->setObjectName(QStringLiteral("spreadProgress"));
    progress_->setTextVisible(true);
    progress_->hide();
    cancel_ = new QPushButton;
    cancel_->setObjectName(QStringLiteral("cancelSpread"));
    cancel_->hide();
    state_ = new QLabel;
    state_->setObjectName(QStringLiteral("spreadState"));
    // Four short rows rather than two long ones: a row wider than the pane
    // was cut off at its right edge.
    auto* grid = new QGridLayout(spreadBox_);
    grid->addWidget(toleranceLabel_, 0, 0);
    auto* tolerances = new QHBoxLayout;
    tolerances->addWidget(capacitor_);
    tolerances->addWidget(inductor_);
    tolerances->addWidget(resistor_);
    tolerances->addStretch(1);
    grid->addLayout(tolerances, 0, 1);
    grid->addWidget(distribution_, 1, 1);
    grid->addWidget(runsLabel_, 2, 0);
    auto* run = new QHBoxLayout;
    run->addWidget(runs_);
    run->addWidget(seedLabel_);
    run->addWidget(seed_);
    run->addStretch(1);
    grid->addLayout(run, 2, 1);
    auto* show = new QHBoxLayout;
    show->addWidget(on_);
    show->addWidget(progress_, 1);
    show->addWidget(cancel_);
    show->addWidget(state_, 1);
    grid->addLayout(show, 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(amplifierBox_);
    layout->addWidget(spreadBox_);
    ShowAmplifierKind();

    connect(by_, &QComboBox::currentIndexChanged, this, [this] {
        ShowAmplifierKind();
        emit AmplifierChanged();
    });
    for (QDoubleSpinBox* spin : {watts_, ohms_, volts_})
        connect(spin, &QDoubleSpinBox::valueChanged, this, &AnalysisPanel::AmplifierChanged);
    connect(signal_, &QComboBox::currentIndexChanged, this, &AnalysisPanel::AmplifierChanged);
    for (QDoubleSpinBox* spin : {capacitor_, inductor_, resistor_})
        connect(spin, &QDoubleSpinBox::valueChanged, this, &AnalysisPanel::SpreadChanged);
    connect(distribution_, &QComboBox::currentIndexChanged, this, &AnalysisPanel::SpreadChanged);
    for (QSpinBox* spin : {runs_, seed_})
        connect(spin, &QSpinBox::valueChanged, this, &AnalysisPanel::SpreadChanged);
    connect(on_, &QCheckBox::toggled, this, &AnalysisPanel::SpreadChanged);
    connect(cancel_, &QPushButton::clicked, this, &AnalysisPanel::CancelRequested);
    ScrollPastUnfocusedFields(this);
    Retranslate();
}

void AnalysisPanel::ShowAmplifierKind() {
    const bool byPower = by_->currentIndex() == 0;
    watts_->setVisible(byPower);
    intoLabel_->setVisible(byPower);
    ohms_->setVisible(byPower);
    volts_->setVisible(!byPower);
}

Amplifier AnalysisPanel::CurrentAmplifier() const {
    Amplifier a;
    a.byPower = by_->currentIndex() == 0;
    a.watts = watts_->value();
    a.ohms = ohms_->value();
    a.volts = volts_->value();
    a.signal = signal_->currentIndex() == 0 ? design::Signal::Sine : design::Signal::Pink;
    return a;
}

SpreadSettings AnalysisPanel::CurrentSpread() const {
    SpreadSettings s;
    s.tolerances.capacitor = capacitor_->value() / 100;
    s.tolerances.inductor = inductor_->value() / 100;
    s.tolerances.resistor = resistor_->value() / 100;
    s.tolerances.distribution = distribution_->currentIndex() == 0 ? design::Distribution::Gaussian
                                                                   : design::Distribution::Uniform;
    s.runs = runs_->value();
    s.seed = static_cast<std::uint32_t>(seed_->value());
    return s;
}

bool AnalysisPanel::SpreadOn() const {
    return on_->isChecked();
}

void AnalysisPanel::SetSpreadOn(bool on) {
    on_->setChecked(on);
}

void AnalysisPanel::ShowProgress(int done, int runs) {
    finishedRuns_ = -1;
    state_->hide();
    progress_->setRange(0, runs);
    progress_->setValue(done);
    progress_->show();
    cancel_->show();
}

void AnalysisPanel::ShowFinished(int runs) {
    finishedRuns_ = runs;
    progress_->hide();
    cancel_->hide();
    state_->setText(tr("%n run(s), shaded from the 5th to the 95th percentile", nullptr, runs));
    state_->show();
}

void AnalysisPanel::ShowStopped(const QString& why) {
    finishedRuns_ = -1;
    progress_->hide();
    cancel_->hide();
    state_->setText(why);
    state_->setVisible(!why.isEmpty());
}

QString AnalysisPanel::SpreadState() const {
    return state_->isHidden() ? QString() : state_->text();
}

void AnalysisPanel::Retranslate() {
    amplifierBox_->setTitle(tr("Amplifier, for the parts' stress"));
    by_->setItemText(0, tr("Power"));
    by_->setItemText(1, tr("Voltage"));
    by_->setAccessibleName(tr("The amplifier set by power or by voltage"));
    by_->setToolTip(
        tr("Set the amplifier by its power into the nominal impedance (100 W into 8 Ω is "
           "28.28 V rms), or by its rms voltage"));
    watts_->setAccessibleName(tr("Amplifier power"));
    watts_->setToolTip(tr("The amplifier's power into the nominal impedance: 0.1 W to 100 kW (W)"));
    intoLabel_->setText(tr("into"));
    ohms_->setAccessibleName(tr("Nominal impedance"));
    ohms_->setToolTip(tr("The impedance the power is rated into: 0.1 to 1000 Ω"));
    volts_->setAccessibleName(tr("Amplifier voltage"));
    volts_->setToolTip(tr("The amplifier's rms voltage: 1 mV to 1 kV (V)"));
    signal_->setItemText(0, tr("sine, worst frequency"));
    signal_->setItemText(1, tr("pink noise, 20 Hz–20 kHz"));
    signal_->setAccessibleName(tr("Signal"));
    signal_->setToolTip(
        tr("A sine of the amplifier's voltage at every frequency, each figure the largest "
           "over 20 Hz–20 kHz; or pink noise of that rms voltage over the band, each figure "
           "its rms value (V, A) or mean (W)"));

    spreadBox_->setTitle(tr("Spread from part tolerances"));
    toleranceLabel_->setText(tr("Tolerances:"));
    capacitor_->setAccessibleName(tr("Capacitor tolerance"));
    capacitor_->setToolTip(tr("Tolerance of every capacitor: 0 to 50 % (%)"));
    inductor_->setAccessibleName(tr("Coil tolerance"));
    inductor_->setToolTip(tr("Tolerance of every coil: 0 to 50 % (%)"));
    resistor_->setAccessibleName(tr("Resistor tolerance"));
    resistor_->setToolTip(tr("Tolerance of every resistor: 0 to 50 % (%)"));
    distribution_->setItemText(0, tr("Gaussian, tolerance at 3σ"));
    distribution_->setItemText(1, tr("uniform within ± tolerance"));
    distribution_->setAccessibleName(tr("Distribution of the part values"));
    distribution_->setToolTip(
        tr("How each part's value is drawn: Gaussian with the tolerance at three standard "
           "deviations, or uniform within plus or minus the tolerance"));
    runsLabel_->setText(tr("Runs:"));
    runs_->setAccessibleName(tr("Runs"));
    runs_->setToolTip(tr("How many sets of parts are drawn: 2 to %1").arg(kMaxRuns));
    seedLabel_->setText(tr("Seed:"));
    seed_->setAccessibleName(tr("Seed"));
    seed_->setToolTip(tr("The seed of the random numbers: the same seed gives the same spread"));
    on_->setText(tr("Show spread"));
    on_->setToolTip(
        tr("Plot the 5th to 95th percentile of each way's and the sum's level and phase as "
           "a band, and give the corners' spread under the parts; computed again after "
           "every change"));
    cancel_->setText(tr("Cancel"));
    cancel_->setToolTip(tr("Stop the spread and show none"));
    progress_->setAccessibleName(tr("Progress of the spread"));
    progress_->setFormat(QStringLiteral("%v/%m"));
    if (finishedRuns_ >= 0) ShowFinished(finishedRuns_);
}

}  // namespace kordax::projektant
