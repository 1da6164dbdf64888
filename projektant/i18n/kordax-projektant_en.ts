<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>kordax::projektant::AnalysisPanel</name>
    <message numerus="yes">
        <source>%n run(s), shaded from the 5th to the 95th percentile</source>
        <translation>
            <numerusform>%n run, shaded from the 5th to the 95th percentile</numerusform>
            <numerusform>%n runs, shaded from the 5th to the 95th percentile</numerusform>
        </translation>
    </message>
    <message>
        <source>Amplifier, for the parts&apos; stress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amplifier set by power or by voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the amplifier by its power into the nominal impedance (100 W into 8 Ω is 28.28 V rms), or by its rms voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplifier power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amplifier&apos;s power into the nominal impedance: 0.1 W to 100 kW (W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>into</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nominal impedance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The impedance the power is rated into: 0.1 to 1000 Ω</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplifier voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amplifier&apos;s rms voltage: 1 mV to 1 kV (V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sine, worst frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pink noise, 20 Hz–20 kHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A sine of the amplifier&apos;s voltage at every frequency, each figure the largest over 20 Hz–20 kHz; or pink noise of that rms voltage over the band, each figure its rms value (V, A) or mean (W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spread from part tolerances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerances:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacitor tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerance of every capacitor: 0 to 50 % (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coil tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerance of every coil: 0 to 50 % (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resistor tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerance of every resistor: 0 to 50 % (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gaussian, tolerance at 3σ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uniform within ± tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribution of the part values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How each part&apos;s value is drawn: Gaussian with the tolerance at three standard deviations, or uniform within plus or minus the tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many sets of parts are drawn: 2 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The seed of the random numbers: the same seed gives the same spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot the 5th to 95th percentile of each way&apos;s and the sum&apos;s level and phase as a band, and give the corners&apos; spread under the parts; computed again after every change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the spread and show none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress of the spread</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kordax::projektant::Document</name>
    <message>
        <source>Filter type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crossover frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper crossover frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind of load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impedance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impedance file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobel network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobel factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L-pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no filter of order %2: %3 until the order allows it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no filter of order %2: order %3 until the alignment allows it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 moved from %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This way has no part %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Own part %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low tail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High tail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acoustic offset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kordax::projektant::DriverEditor</name>
    <message>
        <source>Driver&apos;s Re</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver&apos;s Le</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box losses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box tuning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of ports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baffle width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baffle height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver&apos;s place across the baffle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver&apos;s height on the baffle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind of box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baffle step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver from the database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver from its parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baffle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick from the driver &amp;database…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill the parameters from the drivers of the qspeakers database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free-air resonance Fs (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electrical Q at Fs; two of Qes, Qms and Qts are needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qms:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mechanical Q at Fs; 0 when not given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qts:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Q at Fs; 0 when not given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air volume of the suspension&apos;s compliance (litres)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DC resistance of the voice coil (Ω)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inductance of the voice coil (mH); 0 for none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sd:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effective area of the cone (cm²)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xmax:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear excursion, one way (mm); 0 when not given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Vb:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net inside volume of the box (litres)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Losses Q:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absorption Q of a closed box at fc, leakage QL of a vented box at fb; ∞ (0) for none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-section of each port (cm²)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical length of each port (cm); typing it sets the tuning it gives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuning fb:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuning of the vented box (Hz); the port&apos;s length follows from it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width of the baffle (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height of the baffle (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver from left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The driver&apos;s centre from the baffle&apos;s left edge (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver from bottom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The driver&apos;s centre from the baffle&apos;s bottom edge (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vented</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the box&apos;s volume (and a vented box&apos;s tuning) for the driver as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ports:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On a baffle (the baffle step)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The diffraction of the baffle&apos;s edges in the way&apos;s response; leave it off for a measured response that holds it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choose…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for this driver&apos;s Qts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B4 (Butterworth)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QB3 (quasi-Butterworth)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C4 (Chebyshev)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qtc 0.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qtc 0.577 (Bessel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qtc 0.707 (Butterworth)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qtc 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qts %1 · Qes %2 · Qms %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mms %1 g · Cms %2 mm/N · Rms %3 kg/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bl %1 T·m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>η0 %1 % · %2 dB at 1 W, 1 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dB at 2.83 V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>α %1 · fc %2 Hz · Qtc %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>α %1 · h = fb/Fs %2 · port length %3 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f3 %1 Hz (−3 dB)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kordax::projektant::DriverPicker</name>
    <message>
        <source>Drivers of the Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vendor or model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The driver database cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n drivers</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cannot be modelled (red)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with a note (amber)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 shown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kordax::projektant::EngineText</name>
    <message>
        <source>cannot open the file (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the file (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot save the file (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the symbolic link (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many symbolic links (a loop of them?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>names a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>larger than %1, the most a file may have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a character device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a block device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected 3 numbers (%1), found %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frequency, ohms, degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frequency, dB, degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frequency %1 Hz does not increase (the point before is at %2 Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frequency %1 Hz is not positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>impedance %1 ohm is negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>level %1 dB is beyond +-%2 dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no points (at least two lines of %1 are needed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only one point (at least two lines of %1 are needed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected %1 numbers (%2) as the header on line %3 names, found %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected 3 numbers (%1) or 2 (%2), found %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected 2 numbers (%1), found %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a text file (it holds NUL bytes), no measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frequency %1 kHz is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>impedance %1 + j%2 ohm is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header names the columns %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no column of an impedance (frequency in Hz or kHz, then ohms and phase, or real and imaginary parts; phase in degrees or radians)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no column of a response (frequency in Hz or kHz, then dB and phase, or dB alone; phase in degrees or radians)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 names a column twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>real and imaginary parts go together, without level or phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no level in dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no ohms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an impedance needs its phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its header does not say whether it is an impedance or a response (no column names ohms, dB or real and imaginary parts): open it as the one it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no phase; its phase can only be the minimum phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ohms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radians</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>real part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>imaginary part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not valid JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>syntax error while parsing %1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>syntax error - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected %1; expected %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; last read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>object key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>object separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end of input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>string literal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number literal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;[&apos;, &apos;{&apos;, or a literal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid literal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid string: missing closing quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid number; expected digit after &apos;-&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid number; expected digit after &apos;.&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid number; expected &apos;+&apos;, &apos;-&apos;, or digit after exponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid number; expected digit after exponent sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a Kordax design (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a whole number from 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a list of ways</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected an object of values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a number or an object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected an object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected true or false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the number is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is beyond -1000000 to 1000000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is none of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a part name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the value is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a resistance or an ESR, not both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a design has 1 to 3 ways</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>way %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>way %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no %1 filter of order %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no %1 alignment of order %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the corner frequency must be positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the filter&apos;s impedance must be positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the upper corner must be above the lower one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the load resistor must be positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a measured load needs its impedance file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Zobel&apos;s k must be positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a Zobel needs the voice coil&apos;s Le</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a notch needs the voice coil&apos;s Fs, Qes and Qms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the L-pad must be 0 to 40 dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the wire diameter must be positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lies beyond %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the corner frequency %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the upper corner %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the filter&apos;s impedance %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the load resistor %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Zobel&apos;s k %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the wire diameter (mm) %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the value set for %1 must be positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>voice coil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must not be negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is beyond the window&apos;s range (%2 to %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not among the window&apos;s kinds of load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>element %1 has no finite, non-zero impedance at %2 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no unique solution at node %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 comes out as %2, not a finite value above 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is outside %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the driver needs Fs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the driver needs two of Qes, Qms and Qts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qts %1 is %2 % off Qes·Qms/(Qes + Qms) = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qes must be above Qts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qms must be above Qts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the driver&apos;s model in a box needs %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the box needs Vb (1 ml to 100 m³)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the box&apos;s loss Q must be 0.5 to 1e6 (or none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a vented box needs its tuning fb (1 Hz to 20 kHz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a vented box needs 1 to 16 ports of 0.01 cm² to 10 m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a closed box needs the driver&apos;s Vas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a vented box needs the driver&apos;s Vas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vb must be above 0 and at most 100 m³</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qtc %1 must be above the driver&apos;s Qts %2 (and at most 10)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B4 needs a Qts of 0.383; this driver&apos;s is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QB3 needs a Qts between 0.1 and 0.383; this driver&apos;s is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C4 needs a Qts between 0.383 and 0.569; this driver&apos;s is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no vented alignment fits this driver&apos;s Qts %1 (QB3 0.1 to 0.383, B4 0.383, C4 0.383 to 0.569); a box needs its own Vb and fb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a port of %1 cm² is too narrow to tune %2 l to %3 Hz: even with no length the air at the ends tunes it to %4 Hz; the port needs at least %5 cm²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a port&apos;s tuning needs Vb and the port&apos;s area and length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the drive must be above 0 V and at most 1 kV, at above 0 m and at most 100 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at %1 V the port&apos;s air reaches %2 m/s at %3 Hz, above %4 m/s (5 % of the speed of sound), where a port is heard; about %5 cm² of port keeps it below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the port is shorter (%1 cm) than it is wide (%2 cm): its tuning rests mostly on the air at its ends, which the end correction only estimates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the baffle&apos;s width and height must be 0.01 m to 10 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the driver must lie inside the baffle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no &lt;speakers&gt; element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not XML (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 covers %2 to %3, not an octave beyond %4 (%5): the minimum phase there depends on the tails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the band where the crossover acts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the power must be 1 mW to 100 kW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the nominal impedance must be 0.1 to 1000 ohm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the amplifier&apos;s voltage must be 1 mV to 1 kV rms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a tolerance must be 0 to 50 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the runs must be 2 to 100000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ports of %2 cm² are too narrow to tune %3 l to %4 Hz: even with no length the air at the ends tunes it to %5 Hz; each needs at least %6 cm²</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kordax::projektant::MainWindow</name>
    <message>
        <source>Number of ways</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parts in the response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coil wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;Phase Plot…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;Impedance Plot…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Parts List as &amp;CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Parts List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show 20 Hz–20 kHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ways:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of ways: 1 to 3 (woofer, mid-range, tweeter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exact values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard parts and coil resistance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which part values the plots use: the exact ones, the nearest standard values, or the standard values with each coil&apos;s DC resistance (Ω)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IEC 60063 series that standard part values are taken from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coil wire diameter in millimetres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bare diameter of the copper wire the coils are wound of (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level (dB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input impedance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impedance (Ω)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be used:
%2

The design is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design could not be saved to %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kordax designs (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design has changes that are not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save them before going on?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recovery copy could not be written to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an untitled design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore unsaved work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kordax Projektant was not closed properly. A recovery copy of %1 with unsaved changes was found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plot could not be written to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Parts List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parts list could not be written to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parts list copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listing the parts…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not copied: cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to show: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not every way has a response file: the sum takes a way without one as a driver flat at 0 dB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed on disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has been changed on disk since it was opened or saved here, by another window or program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite those changes with this design?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the computation was cancelled; the next change computes again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel the computation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop waiting for this computation; the plots and parts are emptied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings of this way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Response Plot…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ways of the design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response wit&amp;h:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-ser&amp;ies:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Coil wire:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No spread: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, 5–95 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>corner %1: %2 to %3 (5th to 95th percentile), median %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Spread of %n run(s): </source>
        <translation>
            <numerusform>Spread of %n run: </numerusform>
            <numerusform>Spread of %n runs: </numerusform>
        </translation>
    </message>
    <message>
        <source>Amplifier and part tolerances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimising the part values…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design changed while it was optimised; the result is not used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimised: level error %1 dB rms before, %2 dB rms after rounding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimising cancelled; the design is as it was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Optimise Part Values…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit each way&apos;s parts to the acoustic response of its own alignment, then round them to the E-series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;rossover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bo&amp;x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level (dB SPL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cone excursion (peak)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excursion (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port air velocity (peak)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity (m/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boxed driver&apos;s impedance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;Group Delay Plot…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group delay (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each boxed driver on its own, as driven above: its level, cone excursion against Xmax, port air velocity and impedance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boxed driver&apos;s level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No way has a driver from its Thiele-Small parameters: this tab plots such a driver in its box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rms voltage at the boxed drivers&apos; terminals (V) for their level, excursion and port velocity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listening distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The distance on axis at which their level is given (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>half space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>full space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space the drivers radiate into</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half space: the driver in an infinite wall (2π); full space: in free air (4π), 6 dB less</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export a Box &amp;Tab Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cone Excursion…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port Air Velocity…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impedance…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schematic of this way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Sc&amp;hematic…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Schematic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG drawing (*.svg);;PNG image (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no schematic: the design cannot be built</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The schematic could not be written to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: a tolerance is 0 to 50 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designs and measurements (*.json *.zma *.frd *.txt *.csv);;Kordax designs (*.json);;Impedance measurements (*.zma *.txt *.csv);;Response measurements (*.frd *.txt *.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kordax::projektant::PartsTable</name>
    <message>
        <source>filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L-pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>notch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;arts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parts of this way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 turns of %2 mm wire in %3 layers, %4 mm long, %5 to %6 mm across, %7 m, %8 Ω</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pair within 2 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coil to wind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>series, %1 – %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shunt, %1 – %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coil of the exact value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Own part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each part&apos;s use and place (series in the line or shunt across it, between two points), its exact value, the nearest standard value, a pair of standard parts (series +, parallel ‖) where that is more than 2 % off, and the air-core coil to wind for each inductor: for the value the response uses, and for the exact value; in H, F and Ω. Type a part&apos;s own value into its &quot;Own part&quot; cell, for a coil or a capacitor with its series resistance after a comma (&quot;1.5 mH, 0.42 Ω&quot;); the response uses it as it is. Clear the cell to take it away.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set by hand: the response uses this value as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What each part takes at the amplifier&apos;s voltage: its rms current (A), the rms voltage across it (V) and the power it turns into heat (W), each the largest over 20 Hz–20 kHz for a sine, with where it is, or over the band for pink noise; and a resistor&apos;s power rating with twice that heat as margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largest current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current, pink noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largest voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage, pink noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largest heat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat, pink noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resistor rating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>over 100 W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stress at %1 V rms, a sine at each figure&apos;s worst frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stress at %1 V rms of pink noise, 20 Hz–20 kHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No stress figures: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This part&apos;s tolerance in the spread (0 to 50 %); clear the cell for its kind&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kordax::projektant::Plot</name>
    <message>
        <source>Frequency (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 over frequency (Hz). Wheel or +/− zooms, dragging or the arrow keys pan, Home or a double click shows 20 Hz–20 kHz again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kordax::projektant::SchematicView</name>
    <message>
        <source>Schematic of this way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parts as the response uses them: in the line from the amplifier (+, −) to the driver, and across it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kordax::projektant::WayEditor</name>
    <message>
        <source>low-pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>high-pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>band-pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>series band-pass (1st order)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woofer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tweeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mid-range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured Impedance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured Response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impedance measurements (*.zma *.txt *.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response measurements (*.frd *.txt *.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impedance and level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Butterworth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linkwitz-Riley</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bessel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chebyshev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>resistor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>voice-coil model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>measured impedance (.zma)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low-pass, high-pass or band-pass filter of this way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Order:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order of the filter, 1 to 4 (6 dB per octave each)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape of the filter: Butterworth, Linkwitz-Riley, Bessel, Chebyshev, Legendre, Gaussian or linear phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crossover frequency in hertz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crossover frequency (Hz); for a band-pass the lower corner f1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper fre&amp;quency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper crossover frequency in hertz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper corner f2 of the band-pass (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind of load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nominal impedance in ohms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The driver&apos;s nominal impedance, which the filter is designed for, and the resistance of a resistor load (Ω)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice-coil resistance Re in ohms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DC resistance of the voice coil, Re (Ω)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice-coil inductance Le in millihenries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inductance of the voice coil, Le (mH)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;s:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resonance frequency Fs in hertz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free-air resonance of the driver, Fs (Hz); 0 leaves the resonance out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electrical Q, Qes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electrical quality factor at resonance, Qes (no unit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mechanical Q, Qms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mechanical quality factor at resonance, Qms (no unit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured impedance file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The driver&apos;s measured impedance: a .zma file of Hz, Ω and degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured response file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The driver&apos;s measured response: a .frd file of Hz, dB and degrees, or of Hz and dB alone; without it the plots show the voltage on the driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zobel network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobel network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An RC network across the driver that flattens the rise of its impedance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobel &amp;k:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobel factor k</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobel resistance as a multiple of Re (no unit): 1.25 is usual, 1 is exact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Notch at resonance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notch at resonance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A series RLC across the driver that flattens its impedance peak at Fs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L-&amp;pad:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L-pad attenuation in decibels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attenuation of the L-pad in front of the driver (dB); 0 for none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverted polarity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The driver connected the other way round (its response turned by 180°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the measured impedance file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the measured response file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the measured response file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot the voltage on the driver instead of a measured response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bessel, delay-normalised</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bessel, −3 dB at the corner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chebyshev 0.1 dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chebyshev 0.5 dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chebyshev 1 dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legendre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gaussian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear phase 0.05°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear phase 0.5°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ali&amp;gnment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq&amp;uency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loa&amp;d:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&amp;mpedance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Re:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Le:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qms:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impedance file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverted polarit&amp;y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>driver from its parameters, in its box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the filter drives: a resistor, a voice-coil model, a measured impedance or the driver from its Thiele-Small parameters in its box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase and timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as the file gives it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minimum phase of the level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file&apos;s own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase of the response file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measured phase of the response file, or the minimum phase of its level (derived from the level alone); as the file gives it: measured when it holds a phase, minimum when not</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low tail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slope below the file in dB per octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level&apos;s slope below the file&apos;s first frequency that the minimum phase takes (dB/octave, rising with frequency positive, -60 to 60); at the bottom, the file&apos;s own slope at its end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High tail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slope above the file in dB per octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level&apos;s slope above the file&apos;s last frequency that the minimum phase takes (dB/octave, -60 to 60); at the bottom, the file&apos;s own slope at its end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acoustic offset in millimetres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far the driver&apos;s acoustic centre lies behind the common reference plane (mm; negative is nearer the listener): a delay of offset / 343.2 m/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a .zma, .txt or .csv file (Hz, Ω, degrees)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a .frd, .txt or .csv file (Hz, dB, degrees)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
