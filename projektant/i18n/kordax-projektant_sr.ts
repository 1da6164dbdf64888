<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_RS@latin">
<context>
    <name>kordax::projektant::AnalysisPanel</name>
    <message numerus="yes">
        <source>%n run(s), shaded from the 5th to the 95th percentile</source>
        <translation>
            <numerusform>%n ponavljanje, osenčeno od 5. do 95. percentila</numerusform>
            <numerusform>%n ponavljanja, osenčeno od 5. do 95. percentila</numerusform>
            <numerusform>%n ponavljanja, osenčeno od 5. do 95. percentila</numerusform>
        </translation>
    </message>
    <message>
        <source>Amplifier, for the parts&apos; stress</source>
        <translation>Pojačalo, za opterećenje delova</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Snaga</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Napon</translation>
    </message>
    <message>
        <source>The amplifier set by power or by voltage</source>
        <translation>Pojačalo zadato snagom ili naponom</translation>
    </message>
    <message>
        <source>Set the amplifier by its power into the nominal impedance (100 W into 8 Ω is 28.28 V rms), or by its rms voltage</source>
        <translation>Pojačalo se zadaje snagom na nazivnoj impedansi (100 W na 8 Ω je 28.28 V efektivno) ili efektivnim naponom</translation>
    </message>
    <message>
        <source>Amplifier power</source>
        <translation>Snaga pojačala</translation>
    </message>
    <message>
        <source>The amplifier&apos;s power into the nominal impedance: 0.1 W to 100 kW (W)</source>
        <translation>Snaga pojačala na nazivnoj impedansi: od 0.1 W do 100 kW (W)</translation>
    </message>
    <message>
        <source>into</source>
        <translation>na</translation>
    </message>
    <message>
        <source>Nominal impedance</source>
        <translation>Nazivna impedansa</translation>
    </message>
    <message>
        <source>The impedance the power is rated into: 0.1 to 1000 Ω</source>
        <translation>Impedansa na kojoj je snaga data: od 0.1 do 1000 Ω</translation>
    </message>
    <message>
        <source>Amplifier voltage</source>
        <translation>Napon pojačala</translation>
    </message>
    <message>
        <source>The amplifier&apos;s rms voltage: 1 mV to 1 kV (V)</source>
        <translation>Efektivni napon pojačala: od 1 mV do 1 kV (V)</translation>
    </message>
    <message>
        <source>sine, worst frequency</source>
        <translation>sinus, najgora frekvencija</translation>
    </message>
    <message>
        <source>pink noise, 20 Hz–20 kHz</source>
        <translation>ružičasti šum, 20 Hz–20 kHz</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>A sine of the amplifier&apos;s voltage at every frequency, each figure the largest over 20 Hz–20 kHz; or pink noise of that rms voltage over the band, each figure its rms value (V, A) or mean (W)</source>
        <translation>Sinus napona pojačala na svakoj frekvenciji, svaka vrednost najveća u opsegu 20 Hz–20 kHz; ili ružičasti šum tog efektivnog napona u opsegu, svaka vrednost efektivna (V, A) ili srednja (W)</translation>
    </message>
    <message>
        <source>Spread from part tolerances</source>
        <translation>Rasipanje zbog tolerancija delova</translation>
    </message>
    <message>
        <source>Tolerances:</source>
        <translation>Tolerancije:</translation>
    </message>
    <message>
        <source>Capacitor tolerance</source>
        <translation>Tolerancija kondenzatora</translation>
    </message>
    <message>
        <source>Tolerance of every capacitor: 0 to 50 % (%)</source>
        <translation>Tolerancija svakog kondenzatora: od 0 do 50 % (%)</translation>
    </message>
    <message>
        <source>Coil tolerance</source>
        <translation>Tolerancija kalemova</translation>
    </message>
    <message>
        <source>Tolerance of every coil: 0 to 50 % (%)</source>
        <translation>Tolerancija svakog kalema: od 0 do 50 % (%)</translation>
    </message>
    <message>
        <source>Resistor tolerance</source>
        <translation>Tolerancija otpornika</translation>
    </message>
    <message>
        <source>Tolerance of every resistor: 0 to 50 % (%)</source>
        <translation>Tolerancija svakog otpornika: od 0 do 50 % (%)</translation>
    </message>
    <message>
        <source>Gaussian, tolerance at 3σ</source>
        <translation>Gausova, tolerancija na 3σ</translation>
    </message>
    <message>
        <source>uniform within ± tolerance</source>
        <translation>ravnomerna u granicama ± tolerancije</translation>
    </message>
    <message>
        <source>Distribution of the part values</source>
        <translation>Raspodela vrednosti delova</translation>
    </message>
    <message>
        <source>How each part&apos;s value is drawn: Gaussian with the tolerance at three standard deviations, or uniform within plus or minus the tolerance</source>
        <translation>Kako se bira vrednost svakog dela: po Gausovoj raspodeli sa tolerancijom na tri standardne devijacije, ili ravnomerno u granicama plus-minus tolerancije</translation>
    </message>
    <message>
        <source>Runs:</source>
        <translation>Ponavljanja:</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Ponavljanja</translation>
    </message>
    <message>
        <source>How many sets of parts are drawn: 2 to %1</source>
        <translation>Koliko se kompleta delova izvlači: od 2 do %1</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Seme:</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Seme</translation>
    </message>
    <message>
        <source>The seed of the random numbers: the same seed gives the same spread</source>
        <translation>Seme slučajnih brojeva: isto seme daje isto rasipanje</translation>
    </message>
    <message>
        <source>Show spread</source>
        <translation>Prikaži rasipanje</translation>
    </message>
    <message>
        <source>Plot the 5th to 95th percentile of each way&apos;s and the sum&apos;s level and phase as a band, and give the corners&apos; spread under the parts; computed again after every change</source>
        <translation>Crta pojas od 5. do 95. percentila nivoa i faze svakog puta i zbira i daje rasipanje graničnih frekvencija ispod delova; računa se ponovo posle svake izmene</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Stop the spread and show none</source>
        <translation>Zaustavi rasipanje i ne prikazuj ga</translation>
    </message>
    <message>
        <source>Progress of the spread</source>
        <translation>Napredak rasipanja</translation>
    </message>
</context>
<context>
    <name>kordax::projektant::Document</name>
    <message>
        <source>Filter type</source>
        <translation>Vrsta filtra</translation>
    </message>
    <message>
        <source>Filter order</source>
        <translation>Red filtra</translation>
    </message>
    <message>
        <source>Filter alignment</source>
        <translation>Karakteristika filtra</translation>
    </message>
    <message>
        <source>Crossover frequency</source>
        <translation>Frekvencija razdvajanja</translation>
    </message>
    <message>
        <source>Upper crossover frequency</source>
        <translation>Gornja frekvencija razdvajanja</translation>
    </message>
    <message>
        <source>Kind of load</source>
        <translation>Vrsta opterećenja</translation>
    </message>
    <message>
        <source>Impedance</source>
        <translation>Impedansa</translation>
    </message>
    <message>
        <source>Impedance file</source>
        <translation>Datoteka impedanse</translation>
    </message>
    <message>
        <source>Response file</source>
        <translation>Datoteka odziva</translation>
    </message>
    <message>
        <source>Zobel network</source>
        <translation>Zobelova mreža</translation>
    </message>
    <message>
        <source>Zobel factor</source>
        <translation>Zobelov faktor</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Korekcija rezonancije</translation>
    </message>
    <message>
        <source>L-pad</source>
        <translation>L-atenuator</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polaritet</translation>
    </message>
    <message>
        <source>%1 has no filter of order %2: %3 until the order allows it</source>
        <translation>%1 nema filtar reda %2: %3 dok red to ne dozvoli</translation>
    </message>
    <message>
        <source>%1 has no filter of order %2: order %3 until the alignment allows it</source>
        <translation>%1 nema filtar reda %2: red %3 dok karakteristika to ne dozvoli</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>%1 moved from %2 to %3</source>
        <translation>%1: pomereno sa %2 na %3</translation>
    </message>
    <message>
        <source>This way has no part %1</source>
        <translation>Ovaj put nema deo %1</translation>
    </message>
    <message>
        <source>Own part %1</source>
        <translation>Sopstveni deo %1</translation>
    </message>
    <message>
        <source>Response phase</source>
        <translation>Faza odziva</translation>
    </message>
    <message>
        <source>Low tail</source>
        <translation>Donji nastavak</translation>
    </message>
    <message>
        <source>High tail</source>
        <translation>Gornji nastavak</translation>
    </message>
    <message>
        <source>Acoustic offset</source>
        <translation>Akustički pomak</translation>
    </message>
</context>
<context>
    <name>kordax::projektant::DriverEditor</name>
    <message>
        <source>Driver&apos;s Re</source>
        <translation>Re zvučnika</translation>
    </message>
    <message>
        <source>Driver&apos;s Le</source>
        <translation>Le zvučnika</translation>
    </message>
    <message>
        <source>Box volume</source>
        <translation>Zapremina kutije</translation>
    </message>
    <message>
        <source>Box losses</source>
        <translation>Gubici kutije</translation>
    </message>
    <message>
        <source>Box tuning</source>
        <translation>Podešenje kutije</translation>
    </message>
    <message>
        <source>Port area</source>
        <translation>Površina otvora</translation>
    </message>
    <message>
        <source>Port length</source>
        <translation>Dužina otvora</translation>
    </message>
    <message>
        <source>Number of ports</source>
        <translation>Broj otvora</translation>
    </message>
    <message>
        <source>Baffle width</source>
        <translation>Širina ploče</translation>
    </message>
    <message>
        <source>Baffle height</source>
        <translation>Visina ploče</translation>
    </message>
    <message>
        <source>Driver&apos;s place across the baffle</source>
        <translation>Položaj zvučnika po širini ploče</translation>
    </message>
    <message>
        <source>Driver&apos;s height on the baffle</source>
        <translation>Visina zvučnika na ploči</translation>
    </message>
    <message>
        <source>Kind of box</source>
        <translation>Vrsta kutije</translation>
    </message>
    <message>
        <source>Baffle step</source>
        <translation>Stepenik ploče</translation>
    </message>
    <message>
        <source>Driver from the database</source>
        <translation>Zvučnik iz baze</translation>
    </message>
    <message>
        <source>Box alignment</source>
        <translation>Usklađenje kutije</translation>
    </message>
    <message>
        <source>Driver from its parameters</source>
        <translation>Zvučnik iz parametara</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Kutija</translation>
    </message>
    <message>
        <source>Baffle</source>
        <translation>Prednja ploča</translation>
    </message>
    <message>
        <source>Pick from the driver &amp;database…</source>
        <translation>Izaberi iz &amp;baze zvučnika…</translation>
    </message>
    <message>
        <source>Fill the parameters from the drivers of the qspeakers database</source>
        <translation>Popunjava parametre iz zvučnika baze programa qspeakers</translation>
    </message>
    <message>
        <source>Fs:</source>
        <translation>Fs:</translation>
    </message>
    <message>
        <source>Free-air resonance Fs (Hz)</source>
        <translation>Rezonancija u slobodnom prostoru Fs (Hz)</translation>
    </message>
    <message>
        <source>Qes:</source>
        <translation>Qes:</translation>
    </message>
    <message>
        <source>Electrical Q at Fs; two of Qes, Qms and Qts are needed</source>
        <translation>Električni Q na Fs; potrebna su dva od Qes, Qms i Qts</translation>
    </message>
    <message>
        <source>Qms:</source>
        <translation>Qms:</translation>
    </message>
    <message>
        <source>Mechanical Q at Fs; 0 when not given</source>
        <translation>Mehanički Q na Fs; 0 kad nije dat</translation>
    </message>
    <message>
        <source>Qts:</source>
        <translation>Qts:</translation>
    </message>
    <message>
        <source>Total Q at Fs; 0 when not given</source>
        <translation>Ukupni Q na Fs; 0 kad nije dat</translation>
    </message>
    <message>
        <source>Vas:</source>
        <translation>Vas:</translation>
    </message>
    <message>
        <source>Air volume of the suspension&apos;s compliance (litres)</source>
        <translation>Zapremina vazduha jednake popustljivosti vešanja (litri)</translation>
    </message>
    <message>
        <source>Re:</source>
        <translation>Re:</translation>
    </message>
    <message>
        <source>DC resistance of the voice coil (Ω)</source>
        <translation>Jednosmerni otpor kalema zvučnika (Ω)</translation>
    </message>
    <message>
        <source>Le:</source>
        <translation>Le:</translation>
    </message>
    <message>
        <source>Inductance of the voice coil (mH); 0 for none</source>
        <translation>Induktivnost kalema zvučnika (mH); 0 bez nje</translation>
    </message>
    <message>
        <source>Sd:</source>
        <translation>Sd:</translation>
    </message>
    <message>
        <source>Effective area of the cone (cm²)</source>
        <translation>Efektivna površina membrane (cm²)</translation>
    </message>
    <message>
        <source>Xmax:</source>
        <translation>Xmax:</translation>
    </message>
    <message>
        <source>Linear excursion, one way (mm); 0 when not given</source>
        <translation>Linearni hod, u jednom smeru (mm); 0 kad nije dat</translation>
    </message>
    <message>
        <source>Volume Vb:</source>
        <translation>Zapremina Vb:</translation>
    </message>
    <message>
        <source>Net inside volume of the box (litres)</source>
        <translation>Neto unutrašnja zapremina kutije (litri)</translation>
    </message>
    <message>
        <source>Losses Q:</source>
        <translation>Gubici Q:</translation>
    </message>
    <message>
        <source>Absorption Q of a closed box at fc, leakage QL of a vented box at fb; ∞ (0) for none</source>
        <translation>Q apsorpcije zatvorene kutije na fc, Q curenja QL bas-refleks kutije na fb; ∞ (0) bez gubitaka</translation>
    </message>
    <message>
        <source>Port area:</source>
        <translation>Površina otvora:</translation>
    </message>
    <message>
        <source>Cross-section of each port (cm²)</source>
        <translation>Presek svakog otvora (cm²)</translation>
    </message>
    <message>
        <source>Port length:</source>
        <translation>Dužina otvora:</translation>
    </message>
    <message>
        <source>Physical length of each port (cm); typing it sets the tuning it gives</source>
        <translation>Fizička dužina svakog otvora (cm); upisana, postavlja podešenje koje daje</translation>
    </message>
    <message>
        <source>Tuning fb:</source>
        <translation>Podešenje fb:</translation>
    </message>
    <message>
        <source>Tuning of the vented box (Hz); the port&apos;s length follows from it</source>
        <translation>Podešenje bas-refleks kutije (Hz); dužina otvora sledi iz njega</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Širina:</translation>
    </message>
    <message>
        <source>Width of the baffle (cm)</source>
        <translation>Širina prednje ploče (cm)</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Visina:</translation>
    </message>
    <message>
        <source>Height of the baffle (cm)</source>
        <translation>Visina prednje ploče (cm)</translation>
    </message>
    <message>
        <source>Driver from left:</source>
        <translation>Zvučnik od levo:</translation>
    </message>
    <message>
        <source>The driver&apos;s centre from the baffle&apos;s left edge (cm)</source>
        <translation>Središte zvučnika od leve ivice ploče (cm)</translation>
    </message>
    <message>
        <source>Driver from bottom:</source>
        <translation>Zvučnik od dna:</translation>
    </message>
    <message>
        <source>The driver&apos;s centre from the baffle&apos;s bottom edge (cm)</source>
        <translation>Središte zvučnika od donje ivice ploče (cm)</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Vrsta:</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>zatvorena</translation>
    </message>
    <message>
        <source>vented</source>
        <translation>bas-refleks</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Usklađenje:</translation>
    </message>
    <message>
        <source>Sets the box&apos;s volume (and a vented box&apos;s tuning) for the driver as it is</source>
        <translation>Postavlja zapreminu kutije (i podešenje bas-refleks kutije) za zvučnik kakav jeste</translation>
    </message>
    <message>
        <source>Ports:</source>
        <translation>Otvori:</translation>
    </message>
    <message>
        <source>On a baffle (the baffle step)</source>
        <translation>Na prednjoj ploči (stepenik ploče)</translation>
    </message>
    <message>
        <source>The diffraction of the baffle&apos;s edges in the way&apos;s response; leave it off for a measured response that holds it</source>
        <translation>Difrakcija ivica ploče u odzivu puta; isključiti za izmereni odziv koji je već sadrži</translation>
    </message>
    <message>
        <source>choose…</source>
        <translation>izaberi…</translation>
    </message>
    <message>
        <source>for this driver&apos;s Qts</source>
        <translation>za Qts ovog zvučnika</translation>
    </message>
    <message>
        <source>B4 (Butterworth)</source>
        <translation>B4 (Batervort)</translation>
    </message>
    <message>
        <source>QB3 (quasi-Butterworth)</source>
        <translation>QB3 (kvazi-Batervort)</translation>
    </message>
    <message>
        <source>C4 (Chebyshev)</source>
        <translation>C4 (Čebišev)</translation>
    </message>
    <message>
        <source>Qtc 0.5</source>
        <translation>Qtc 0.5</translation>
    </message>
    <message>
        <source>Qtc 0.577 (Bessel)</source>
        <translation>Qtc 0.577 (Besel)</translation>
    </message>
    <message>
        <source>Qtc 0.707 (Butterworth)</source>
        <translation>Qtc 0.707 (Batervort)</translation>
    </message>
    <message>
        <source>Qtc 1.0</source>
        <translation>Qtc 1.0</translation>
    </message>
    <message>
        <source>Qts %1 · Qes %2 · Qms %3</source>
        <translation>Qts %1 · Qes %2 · Qms %3</translation>
    </message>
    <message>
        <source>Mms %1 g · Cms %2 mm/N · Rms %3 kg/s</source>
        <translation>Mms %1 g · Cms %2 mm/N · Rms %3 kg/s</translation>
    </message>
    <message>
        <source>Bl %1 T·m</source>
        <translation>Bl %1 T·m</translation>
    </message>
    <message>
        <source>η0 %1 % · %2 dB at 1 W, 1 m</source>
        <translation>η0 %1 % · %2 dB pri 1 W, 1 m</translation>
    </message>
    <message>
        <source>%1 dB at 2.83 V</source>
        <translation>%1 dB pri 2.83 V</translation>
    </message>
    <message>
        <source>α %1 · fc %2 Hz · Qtc %3</source>
        <translation>α %1 · fc %2 Hz · Qtc %3</translation>
    </message>
    <message>
        <source>α %1 · h = fb/Fs %2 · port length %3 cm</source>
        <translation>α %1 · h = fb/Fs %2 · dužina otvora %3 cm</translation>
    </message>
    <message>
        <source>f3 %1 Hz (−3 dB)</source>
        <translation>f3 %1 Hz (−3 dB)</translation>
    </message>
</context>
<context>
    <name>kordax::projektant::DriverPicker</name>
    <message>
        <source>Drivers of the Database</source>
        <translation>Zvučnici iz baze</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Traži:</translation>
    </message>
    <message>
        <source>vendor or model</source>
        <translation>proizvođač ili model</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Zvučnici</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Čitanje %1…</translation>
    </message>
    <message>
        <source>The driver database cannot be read: %1</source>
        <translation>Baza zvučnika ne može da se pročita: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n drivers</source>
        <translation>
            <numerusform>%n zvučnik</numerusform>
            <numerusform>%n zvučnika</numerusform>
            <numerusform>%n zvučnika</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cannot be modelled (red)</source>
        <translation>
            <numerusform>%n ne može da se modeluje (crveno)</numerusform>
            <numerusform>%n ne mogu da se modeluju (crveno)</numerusform>
            <numerusform>%n ne može da se modeluje (crveno)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with a note (amber)</source>
        <translation>
            <numerusform>%n sa napomenom (žuto)</numerusform>
            <numerusform>%n sa napomenom (žuto)</numerusform>
            <numerusform>%n sa napomenom (žuto)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 shown</source>
        <translation>prikazano %1 od %2</translation>
    </message>
</context>
<context>
    <name>kordax::projektant::EngineText</name>
    <message>
        <source>cannot open the file (%1)</source>
        <translation>datoteka ne može da se otvori (%1)</translation>
    </message>
    <message>
        <source>cannot read the file (%1)</source>
        <translation>datoteka ne može da se pročita (%1)</translation>
    </message>
    <message>
        <source>cannot save the file (%1)</source>
        <translation>datoteka ne može da se sačuva (%1)</translation>
    </message>
    <message>
        <source>cannot read the symbolic link (%1)</source>
        <translation>simbolička veza ne može da se pročita (%1)</translation>
    </message>
    <message>
        <source>too many symbolic links (a loop of them?)</source>
        <translation>previše simboličkih veza (možda su u krug?)</translation>
    </message>
    <message>
        <source>names a folder, not a file</source>
        <translation>to je ime fascikle, a ne datoteke</translation>
    </message>
    <message>
        <source>%1, not a regular file</source>
        <translation>%1, a ne obična datoteka</translation>
    </message>
    <message>
        <source>larger than %1, the most a file may have</source>
        <translation>veća od %1, koliko datoteka najviše sme da ima</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>fascikla</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>FIFO (imenovana cev)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>soket</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>znakovni uređaj</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>blokovski uređaj</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>simbolička veza</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>nije datoteka</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>nema takve datoteke ni fascikle</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>pristup nije dozvoljen</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>to je fascikla</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>nije fascikla</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>na disku nema više mesta</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>sistem datoteka je samo za čitanje</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 nije broj</translation>
    </message>
    <message>
        <source>expected 3 numbers (%1), found %2</source>
        <translation>očekivana su 3 broja (%1), nađeno ih je %2</translation>
    </message>
    <message>
        <source>frequency, ohms, degrees</source>
        <translation>frekvencija, omi, stepeni</translation>
    </message>
    <message>
        <source>frequency, dB, degrees</source>
        <translation>frekvencija, dB, stepeni</translation>
    </message>
    <message>
        <source>frequency %1 Hz does not increase (the point before is at %2 Hz)</source>
        <translation>frekvencija %1 Hz ne raste (prethodna tačka je na %2 Hz)</translation>
    </message>
    <message>
        <source>frequency %1 Hz is not positive</source>
        <translation>frekvencija %1 Hz nije pozitivna</translation>
    </message>
    <message>
        <source>impedance %1 ohm is negative</source>
        <translation>impedansa %1 Ω je negativna</translation>
    </message>
    <message>
        <source>level %1 dB is beyond +-%2 dB</source>
        <translation>nivo %1 dB je izvan ±%2 dB</translation>
    </message>
    <message>
        <source>no points (at least two lines of %1 are needed)</source>
        <translation>nema tačaka (potrebna su bar dva reda sa: %1)</translation>
    </message>
    <message>
        <source>only one point (at least two lines of %1 are needed)</source>
        <translation>samo jedna tačka (potrebna su bar dva reda sa: %1)</translation>
    </message>
    <message>
        <source>expected %1 numbers (%2) as the header on line %3 names, found %4</source>
        <translation>očekivana su %1 broja (%2), kako ih imenuje zaglavlje u redu %3, nađeno ih je %4</translation>
    </message>
    <message>
        <source>expected 3 numbers (%1) or 2 (%2), found %3</source>
        <translation>očekivana su 3 broja (%1) ili 2 (%2), nađeno ih je %3</translation>
    </message>
    <message>
        <source>expected 2 numbers (%1), found %2</source>
        <translation>očekivana su 2 broja (%1), nađeno ih je %2</translation>
    </message>
    <message>
        <source>not a text file (it holds NUL bytes), no measurement</source>
        <translation>nije tekstualna datoteka (sadrži NUL bajtove), nema merenja</translation>
    </message>
    <message>
        <source>frequency %1 kHz is too large</source>
        <translation>frekvencija %1 kHz je prevelika</translation>
    </message>
    <message>
        <source>impedance %1 + j%2 ohm is too large</source>
        <translation>impedansa %1 + j%2 oma je prevelika</translation>
    </message>
    <message>
        <source>the header names the columns %1: %2</source>
        <translation>zaglavlje imenuje kolone %1: %2</translation>
    </message>
    <message>
        <source>%1 is no column of an impedance (frequency in Hz or kHz, then ohms and phase, or real and imaginary parts; phase in degrees or radians)</source>
        <translation>%1 nije kolona impedanse (frekvencija u Hz ili kHz, zatim omi i faza, ili realni i imaginarni deo; faza u stepenima ili radijanima)</translation>
    </message>
    <message>
        <source>%1 is no column of a response (frequency in Hz or kHz, then dB and phase, or dB alone; phase in degrees or radians)</source>
        <translation>%1 nije kolona odziva (frekvencija u Hz ili kHz, zatim dB i faza, ili samo dB; faza u stepenima ili radijanima)</translation>
    </message>
    <message>
        <source>%1 names a column twice</source>
        <translation>%1 imenuje kolonu po drugi put</translation>
    </message>
    <message>
        <source>no frequency</source>
        <translation>nema frekvencije</translation>
    </message>
    <message>
        <source>real and imaginary parts go together, without level or phase</source>
        <translation>realni i imaginarni deo idu zajedno, bez nivoa i faze</translation>
    </message>
    <message>
        <source>no level in dB</source>
        <translation>nema nivoa u dB</translation>
    </message>
    <message>
        <source>no ohms</source>
        <translation>nema oma</translation>
    </message>
    <message>
        <source>an impedance needs its phase</source>
        <translation>impedansi je potrebna i faza</translation>
    </message>
    <message>
        <source>its header does not say whether it is an impedance or a response (no column names ohms, dB or real and imaginary parts): open it as the one it is</source>
        <translation>zaglavlje ne kaže da li je to impedansa ili odziv (nijedna kolona ne imenuje ome, dB ni realni i imaginarni deo): otvorite je kao ono što jeste</translation>
    </message>
    <message>
        <source>%1 holds no phase; its phase can only be the minimum phase</source>
        <translation>%1 nema fazu; faza mu može biti samo minimalna faza</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>frekvencija</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>ohms</source>
        <translation>omi</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>stepeni</translation>
    </message>
    <message>
        <source>radians</source>
        <translation>radijani</translation>
    </message>
    <message>
        <source>real part</source>
        <translation>realni deo</translation>
    </message>
    <message>
        <source>imaginary part</source>
        <translation>imaginarni deo</translation>
    </message>
    <message>
        <source>not valid JSON</source>
        <translation>nije ispravan JSON</translation>
    </message>
    <message>
        <source>syntax error while parsing %1 - %2</source>
        <translation>sintaksna greška u %1 – %2</translation>
    </message>
    <message>
        <source>syntax error - %1</source>
        <translation>sintaksna greška – %1</translation>
    </message>
    <message>
        <source>unexpected %1; expected %2</source>
        <translation>neočekivano %1; očekivano je %2</translation>
    </message>
    <message>
        <source>unexpected %1</source>
        <translation>neočekivano %1</translation>
    </message>
    <message>
        <source>%1; last read: %2</source>
        <translation>%1; poslednje pročitano: %2</translation>
    </message>
    <message>
        <source>value</source>
        <translation>vrednosti</translation>
    </message>
    <message>
        <source>object key</source>
        <translation>ključu objekta</translation>
    </message>
    <message>
        <source>object separator</source>
        <translation>razdvajaču objekta</translation>
    </message>
    <message>
        <source>object</source>
        <translation>objektu</translation>
    </message>
    <message>
        <source>array</source>
        <translation>nizu</translation>
    </message>
    <message>
        <source>end of input</source>
        <translation>kraj teksta</translation>
    </message>
    <message>
        <source>string literal</source>
        <translation>tekst pod navodnicima</translation>
    </message>
    <message>
        <source>number literal</source>
        <translation>broj</translation>
    </message>
    <message>
        <source>&apos;[&apos;, &apos;{&apos;, or a literal</source>
        <translation>&apos;[&apos;, &apos;{&apos; ili vrednost</translation>
    </message>
    <message>
        <source>unknown token</source>
        <translation>nepoznat znak</translation>
    </message>
    <message>
        <source>invalid literal</source>
        <translation>neispravna vrednost</translation>
    </message>
    <message>
        <source>invalid string: missing closing quote</source>
        <translation>neispravan tekst: nedostaje završni navodnik</translation>
    </message>
    <message>
        <source>invalid number; expected digit after &apos;-&apos;</source>
        <translation>neispravan broj; posle &apos;-&apos; se očekuje cifra</translation>
    </message>
    <message>
        <source>invalid number; expected digit after &apos;.&apos;</source>
        <translation>neispravan broj; posle &apos;.&apos; se očekuje cifra</translation>
    </message>
    <message>
        <source>invalid number; expected &apos;+&apos;, &apos;-&apos;, or digit after exponent</source>
        <translation>neispravan broj; posle eksponenta se očekuje &apos;+&apos;, &apos;-&apos; ili cifra</translation>
    </message>
    <message>
        <source>invalid number; expected digit after exponent sign</source>
        <translation>neispravan broj; posle znaka eksponenta se očekuje cifra</translation>
    </message>
    <message>
        <source>not a Kordax design (%1)</source>
        <translation>nije Kordax projekat (%1)</translation>
    </message>
    <message>
        <source>expected a whole number from 1</source>
        <translation>očekuje se ceo broj od 1 naviše</translation>
    </message>
    <message>
        <source>expected a list of ways</source>
        <translation>očekuje se spisak puteva</translation>
    </message>
    <message>
        <source>expected an object of values</source>
        <translation>očekuje se objekat sa vrednostima</translation>
    </message>
    <message>
        <source>expected a number or an object</source>
        <translation>očekuje se broj ili objekat</translation>
    </message>
    <message>
        <source>expected an object</source>
        <translation>očekuje se objekat</translation>
    </message>
    <message>
        <source>expected a number</source>
        <translation>očekuje se broj</translation>
    </message>
    <message>
        <source>expected a whole number</source>
        <translation>očekuje se ceo broj</translation>
    </message>
    <message>
        <source>expected true or false</source>
        <translation>očekuje se true ili false</translation>
    </message>
    <message>
        <source>expected a string</source>
        <translation>očekuje se tekst</translation>
    </message>
    <message>
        <source>the number is too large</source>
        <translation>broj je prevelik</translation>
    </message>
    <message>
        <source>%1 is beyond -1000000 to 1000000</source>
        <translation>%1 je izvan opsega od -1000000 do 1000000</translation>
    </message>
    <message>
        <source>%1 is none of %2</source>
        <translation>%1 nije nijedno od: %2</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>nepoznat ključ</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>nedostaje</translation>
    </message>
    <message>
        <source>not a part name</source>
        <translation>nije ime dela</translation>
    </message>
    <message>
        <source>the value is missing</source>
        <translation>nedostaje vrednost</translation>
    </message>
    <message>
        <source>a resistance or an ESR, not both</source>
        <translation>otpornost ili ESR, ne oboje</translation>
    </message>
    <message>
        <source>a design has 1 to 3 ways</source>
        <translation>projekat ima od 1 do 3 puta</translation>
    </message>
    <message>
        <source>way %1 (%2)</source>
        <translation>put %1 (%2)</translation>
    </message>
    <message>
        <source>way %1</source>
        <translation>put %1</translation>
    </message>
    <message>
        <source>there is no %1 filter of order %2</source>
        <translation>nema filtra %1 reda %2</translation>
    </message>
    <message>
        <source>no %1 alignment of order %2</source>
        <translation>nema karakteristike %1 reda %2</translation>
    </message>
    <message>
        <source>the corner frequency must be positive</source>
        <translation>frekvencija razdvajanja mora biti pozitivna</translation>
    </message>
    <message>
        <source>the filter&apos;s impedance must be positive</source>
        <translation>impedansa filtra mora biti pozitivna</translation>
    </message>
    <message>
        <source>the upper corner must be above the lower one</source>
        <translation>gornja frekvencija razdvajanja mora biti iznad donje</translation>
    </message>
    <message>
        <source>the load resistor must be positive</source>
        <translation>otpornik opterećenja mora biti pozitivan</translation>
    </message>
    <message>
        <source>a measured load needs its impedance file</source>
        <translation>izmereno opterećenje traži svoju datoteku impedanse</translation>
    </message>
    <message>
        <source>the Zobel&apos;s k must be positive</source>
        <translation>Zobelov faktor mora biti pozitivan</translation>
    </message>
    <message>
        <source>a Zobel needs the voice coil&apos;s Le</source>
        <translation>Zobelova mreža traži Le kalema zvučnika</translation>
    </message>
    <message>
        <source>a notch needs the voice coil&apos;s Fs, Qes and Qms</source>
        <translation>korekcija rezonancije traži Fs, Qes i Qms zvučnika</translation>
    </message>
    <message>
        <source>the L-pad must be 0 to 40 dB</source>
        <translation>L-atenuator mora biti od 0 do 40 dB</translation>
    </message>
    <message>
        <source>the wire diameter must be positive</source>
        <translation>prečnik žice mora biti pozitivan</translation>
    </message>
    <message>
        <source>%1 lies beyond %2 to %3</source>
        <translation>%1 je izvan opsega od %2 do %3</translation>
    </message>
    <message>
        <source>the corner frequency %1</source>
        <translation>frekvencija razdvajanja %1</translation>
    </message>
    <message>
        <source>the upper corner %1</source>
        <translation>gornja frekvencija razdvajanja %1</translation>
    </message>
    <message>
        <source>the filter&apos;s impedance %1</source>
        <translation>impedansa filtra %1</translation>
    </message>
    <message>
        <source>the load resistor %1</source>
        <translation>otpornik opterećenja %1</translation>
    </message>
    <message>
        <source>the Zobel&apos;s k %1</source>
        <translation>Zobelov faktor %1</translation>
    </message>
    <message>
        <source>the wire diameter (mm) %1</source>
        <translation>prečnik žice (mm) %1</translation>
    </message>
    <message>
        <source>the value set for %1 must be positive</source>
        <translation>vrednost zadata za %1 mora biti pozitivna</translation>
    </message>
    <message>
        <source>voice coil</source>
        <translation>kalem zvučnika</translation>
    </message>
    <message>
        <source>%1 must be positive</source>
        <translation>%1 mora biti pozitivno</translation>
    </message>
    <message>
        <source>%1 must not be negative</source>
        <translation>%1 ne sme biti negativno</translation>
    </message>
    <message>
        <source>%1 is beyond the window&apos;s range (%2 to %3)</source>
        <translation>%1 je izvan opsega prozora (%2 do %3)</translation>
    </message>
    <message>
        <source>%1 is not among the window&apos;s kinds of load</source>
        <translation>%1 nije među vrstama opterećenja u prozoru</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>nije broj</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>nema vrednosti</translation>
    </message>
    <message>
        <source>element %1 has no finite, non-zero impedance at %2 Hz</source>
        <translation>element %1 nema konačnu impedansu različitu od nule na %2 Hz</translation>
    </message>
    <message>
        <source>no unique solution at node %1</source>
        <translation>nema jedinstvenog rešenja u čvoru %1</translation>
    </message>
    <message>
        <source>%1 comes out as %2, not a finite value above 0</source>
        <translation>%1 ispada %2, a ne konačna vrednost iznad 0</translation>
    </message>
    <message>
        <source>%1 is outside %2 to %3</source>
        <translation>%1 je van opsega od %2 do %3</translation>
    </message>
    <message>
        <source>the driver needs Fs</source>
        <translation>zvučniku je potrebna Fs</translation>
    </message>
    <message>
        <source>the driver needs two of Qes, Qms and Qts</source>
        <translation>zvučniku su potrebna dva od Qes, Qms i Qts</translation>
    </message>
    <message>
        <source>Qts %1 is %2 % off Qes·Qms/(Qes + Qms) = %3</source>
        <translation>Qts %1 odstupa %2 % od Qes·Qms/(Qes + Qms) = %3</translation>
    </message>
    <message>
        <source>Qes must be above Qts</source>
        <translation>Qes mora biti veći od Qts</translation>
    </message>
    <message>
        <source>Qms must be above Qts</source>
        <translation>Qms mora biti veći od Qts</translation>
    </message>
    <message>
        <source>the driver&apos;s model in a box needs %1</source>
        <translation>modelu zvučnika u kutiji je potrebno: %1</translation>
    </message>
    <message>
        <source>the box needs Vb (1 ml to 100 m³)</source>
        <translation>kutiji je potrebna zapremina Vb (od 1 ml do 100 m³)</translation>
    </message>
    <message>
        <source>the box&apos;s loss Q must be 0.5 to 1e6 (or none)</source>
        <translation>Q gubitaka kutije mora biti od 0.5 do 1e6 (ili nikakav)</translation>
    </message>
    <message>
        <source>a vented box needs its tuning fb (1 Hz to 20 kHz)</source>
        <translation>bas-refleks kutiji je potrebno podešenje fb (od 1 Hz do 20 kHz)</translation>
    </message>
    <message>
        <source>a vented box needs 1 to 16 ports of 0.01 cm² to 10 m²</source>
        <translation>bas-refleks kutiji je potrebno od 1 do 16 otvora od 0.01 cm² do 10 m²</translation>
    </message>
    <message>
        <source>a closed box needs the driver&apos;s Vas</source>
        <translation>zatvorenoj kutiji je potrebna Vas zvučnika</translation>
    </message>
    <message>
        <source>a vented box needs the driver&apos;s Vas</source>
        <translation>bas-refleks kutiji je potrebna Vas zvučnika</translation>
    </message>
    <message>
        <source>Vb must be above 0 and at most 100 m³</source>
        <translation>Vb mora biti iznad 0 i najviše 100 m³</translation>
    </message>
    <message>
        <source>Qtc %1 must be above the driver&apos;s Qts %2 (and at most 10)</source>
        <translation>Qtc %1 mora biti iznad Qts zvučnika %2 (i najviše 10)</translation>
    </message>
    <message>
        <source>B4 needs a Qts of 0.383; this driver&apos;s is %1</source>
        <translation>B4 traži Qts od 0.383; ovaj zvučnik ima %1</translation>
    </message>
    <message>
        <source>QB3 needs a Qts between 0.1 and 0.383; this driver&apos;s is %1</source>
        <translation>QB3 traži Qts između 0.1 i 0.383; ovaj zvučnik ima %1</translation>
    </message>
    <message>
        <source>C4 needs a Qts between 0.383 and 0.569; this driver&apos;s is %1</source>
        <translation>C4 traži Qts između 0.383 i 0.569; ovaj zvučnik ima %1</translation>
    </message>
    <message>
        <source>no vented alignment fits this driver&apos;s Qts %1 (QB3 0.1 to 0.383, B4 0.383, C4 0.383 to 0.569); a box needs its own Vb and fb</source>
        <translation>nijedno bas-refleks poravnanje ne odgovara Qts ovog zvučnika, %1 (QB3 od 0.1 do 0.383, B4 0.383, C4 od 0.383 do 0.569); kutiji su potrebni njeni Vb i fb</translation>
    </message>
    <message>
        <source>a port of %1 cm² is too narrow to tune %2 l to %3 Hz: even with no length the air at the ends tunes it to %4 Hz; the port needs at least %5 cm²</source>
        <translation>otvor od %1 cm² je preuzak da podesi %2 l na %3 Hz: i bez ikakve dužine vazduh na krajevima ga podešava na %4 Hz; otvoru treba najmanje %5 cm²</translation>
    </message>
    <message>
        <source>a port&apos;s tuning needs Vb and the port&apos;s area and length</source>
        <translation>za podešenje otvora potrebni su Vb i površina i dužina otvora</translation>
    </message>
    <message>
        <source>the drive must be above 0 V and at most 1 kV, at above 0 m and at most 100 m</source>
        <translation>pobuda mora biti iznad 0 V i najviše 1 kV, na rastojanju iznad 0 m i najviše 100 m</translation>
    </message>
    <message>
        <source>at %1 V the port&apos;s air reaches %2 m/s at %3 Hz, above %4 m/s (5 % of the speed of sound), where a port is heard; about %5 cm² of port keeps it below</source>
        <translation>na %1 V vazduh u otvoru dostiže %2 m/s na %3 Hz, više od %4 m/s (5 % brzine zvuka), kada se otvor čuje; otvor od oko %5 cm² ga drži ispod toga</translation>
    </message>
    <message>
        <source>the port is shorter (%1 cm) than it is wide (%2 cm): its tuning rests mostly on the air at its ends, which the end correction only estimates</source>
        <translation>otvor je kraći (%1 cm) nego što je širok (%2 cm): njegovo podešenje uglavnom zavisi od vazduha na krajevima, koji korekcija krajeva samo procenjuje</translation>
    </message>
    <message>
        <source>the baffle&apos;s width and height must be 0.01 m to 10 m</source>
        <translation>širina i visina ploče moraju biti od 0.01 m do 10 m</translation>
    </message>
    <message>
        <source>the driver must lie inside the baffle</source>
        <translation>zvučnik mora biti unutar ploče</translation>
    </message>
    <message>
        <source>no &lt;speakers&gt; element</source>
        <translation>nema elementa &lt;speakers&gt;</translation>
    </message>
    <message>
        <source>not XML (%1)</source>
        <translation>nije XML (%1)</translation>
    </message>
    <message>
        <source>%1 covers %2 to %3, not an octave beyond %4 (%5): the minimum phase there depends on the tails</source>
        <translation>%1 pokriva od %2 do %3, ne oktavu preko %4 (%5): minimalna faza tu zavisi od nastavaka</translation>
    </message>
    <message>
        <source>the band where the crossover acts</source>
        <translation>opsega u kome skretnica deluje</translation>
    </message>
    <message>
        <source>the power must be 1 mW to 100 kW</source>
        <translation>snaga mora biti od 1 mW do 100 kW</translation>
    </message>
    <message>
        <source>the nominal impedance must be 0.1 to 1000 ohm</source>
        <translation>nazivna impedansa mora biti od 0.1 do 1000 oma</translation>
    </message>
    <message>
        <source>the amplifier&apos;s voltage must be 1 mV to 1 kV rms</source>
        <translation>efektivni napon pojačala mora biti od 1 mV do 1 kV</translation>
    </message>
    <message>
        <source>a tolerance must be 0 to 50 %</source>
        <translation>tolerancija mora biti od 0 do 50 %</translation>
    </message>
    <message>
        <source>the runs must be 2 to 100000</source>
        <translation>broj ponavljanja mora biti od 2 do 100000</translation>
    </message>
    <message>
        <source>%1 ports of %2 cm² are too narrow to tune %3 l to %4 Hz: even with no length the air at the ends tunes it to %5 Hz; each needs at least %6 cm²</source>
        <translation>%1 otvora od po %2 cm² su preuski da podese %3 l na %4 Hz: i bez ikakve dužine vazduh na krajevima ih podešava na %5 Hz; svakom otvoru treba najmanje %6 cm²</translation>
    </message>
</context>
<context>
    <name>kordax::projektant::MainWindow</name>
    <message>
        <source>Number of ways</source>
        <translation>Broj puteva</translation>
    </message>
    <message>
        <source>Parts in the response</source>
        <translation>Delovi u odzivu</translation>
    </message>
    <message>
        <source>E-series</source>
        <translation>E-niz</translation>
    </message>
    <message>
        <source>Coil wire</source>
        <translation>Žica kalemova</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Poništi</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Po&amp;novi</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datoteka</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Uređivanje</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Prikaz</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nova</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Otvori…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Skoro &amp;korišćene</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Sačuvaj</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Sačuvaj k&amp;ao…</translation>
    </message>
    <message>
        <source>Export &amp;Phase Plot…</source>
        <translation>Izvezi grafik &amp;faze…</translation>
    </message>
    <message>
        <source>Export &amp;Impedance Plot…</source>
        <translation>Izvezi grafik &amp;impedanse…</translation>
    </message>
    <message>
        <source>Export Parts List as &amp;CSV…</source>
        <translation>Izvezi spisak delova kao &amp;CSV…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Iz&amp;laz</translation>
    </message>
    <message>
        <source>&amp;Copy Parts List</source>
        <translation>&amp;Kopiraj spisak delova</translation>
    </message>
    <message>
        <source>&amp;Show 20 Hz–20 kHz</source>
        <translation>&amp;Prikaži 20 Hz–20 kHz</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Jezik</translation>
    </message>
    <message>
        <source>&amp;Ways:</source>
        <translation>Pu&amp;tevi:</translation>
    </message>
    <message>
        <source>Number of ways: 1 to 3 (woofer, mid-range, tweeter)</source>
        <translation>Broj puteva: od 1 do 3 (niskotonac, srednjetonac, visokotonac)</translation>
    </message>
    <message>
        <source>exact values</source>
        <translation>tačnim vrednostima</translation>
    </message>
    <message>
        <source>standard parts</source>
        <translation>standardnim delovima</translation>
    </message>
    <message>
        <source>standard parts and coil resistance</source>
        <translation>standardnim delovima i otporom kalemova</translation>
    </message>
    <message>
        <source>Which part values the plots use: the exact ones, the nearest standard values, or the standard values with each coil&apos;s DC resistance (Ω)</source>
        <translation>Koje vrednosti delova grafici koriste: tačne, najbliže standardne ili standardne sa otporom žice svakog kalema (Ω)</translation>
    </message>
    <message>
        <source>The IEC 60063 series that standard part values are taken from</source>
        <translation>Niz po IEC 60063 iz kog se uzimaju standardne vrednosti delova</translation>
    </message>
    <message>
        <source>Coil wire diameter in millimetres</source>
        <translation>Prečnik žice kalemova u milimetrima</translation>
    </message>
    <message>
        <source>Bare diameter of the copper wire the coils are wound of (mm)</source>
        <translation>Prečnik gole bakarne žice od koje se motaju kalemovi (mm)</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Odziv</translation>
    </message>
    <message>
        <source>Level (dB)</source>
        <translation>Nivo (dB)</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Faza</translation>
    </message>
    <message>
        <source>Phase (°)</source>
        <translation>Faza (°)</translation>
    </message>
    <message>
        <source>Input impedance</source>
        <translation>Ulazna impedansa</translation>
    </message>
    <message>
        <source>Impedance (Ω)</source>
        <translation>Impedansa (Ω)</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Zbir</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Ukupno</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Bez imena</translation>
    </message>
    <message>
        <source>File not opened</source>
        <translation>Datoteka nije otvorena</translation>
    </message>
    <message>
        <source>%1 cannot be used:
%2

The design is unchanged.</source>
        <translation>%1 ne može da se koristi:
%2

Projekat je ostao nepromenjen.</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Nije sačuvano</translation>
    </message>
    <message>
        <source>The design could not be saved to %1:
%2</source>
        <translation>Projekat nije mogao da se sačuva u %1:
%2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Sačuvano: %1</translation>
    </message>
    <message>
        <source>Save Design</source>
        <translation>Čuvanje projekta</translation>
    </message>
    <message>
        <source>Kordax designs (*.json)</source>
        <translation>Kordax projekti (*.json)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvaranje</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Nesačuvane izmene</translation>
    </message>
    <message>
        <source>The design has changes that are not saved.</source>
        <translation>Projekat ima izmene koje nisu sačuvane.</translation>
    </message>
    <message>
        <source>Save them before going on?</source>
        <translation>Sačuvati ih pre nastavka?</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Odbaci</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>The recovery copy could not be written to %1</source>
        <translation>Rezervna kopija nije mogla da se upiše u %1</translation>
    </message>
    <message>
        <source>an untitled design</source>
        <translation>projekta bez imena</translation>
    </message>
    <message>
        <source>Restore unsaved work</source>
        <translation>Vraćanje nesačuvanog rada</translation>
    </message>
    <message>
        <source>Kordax Projektant was not closed properly. A recovery copy of %1 with unsaved changes was found.</source>
        <translation>Kordax Projektant nije pravilno zatvoren. Pronađena je rezervna kopija %1 sa nesačuvanim izmenama.</translation>
    </message>
    <message>
        <source>Restore it?</source>
        <translation>Vratiti je?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Vrati</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Kasnije</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Nema skoro korišćenih datoteka</translation>
    </message>
    <message>
        <source>Export Plot</source>
        <translation>Izvoz grafika</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg)</source>
        <translation>PNG slika (*.png);;SVG crtež (*.svg)</translation>
    </message>
    <message>
        <source>Not exported</source>
        <translation>Nije izvezeno</translation>
    </message>
    <message>
        <source>The plot could not be written to %1</source>
        <translation>Grafik nije mogao da se upiše u %1</translation>
    </message>
    <message>
        <source>Export Parts List</source>
        <translation>Izvoz spiska delova</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV tabela (*.csv)</translation>
    </message>
    <message>
        <source>The parts list could not be written to %1</source>
        <translation>Spisak delova nije mogao da se upiše u %1</translation>
    </message>
    <message>
        <source>Parts list copied</source>
        <translation>Spisak delova je kopiran</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Čitanje datoteke %1…</translation>
    </message>
    <message>
        <source>Listing the parts…</source>
        <translation>Sastavljanje spiska delova…</translation>
    </message>
    <message>
        <source>Not copied: cancelled</source>
        <translation>Nije kopirano: otkazano</translation>
    </message>
    <message>
        <source>Nothing to show: %1</source>
        <translation>Nema šta da se prikaže: %1</translation>
    </message>
    <message>
        <source>Not every way has a response file: the sum takes a way without one as a driver flat at 0 dB.</source>
        <translation>Nema svaki put datoteku odziva: zbir uzima put bez nje kao zvučnik ravnog odziva na 0 dB.</translation>
    </message>
    <message>
        <source>Changed on disk</source>
        <translation>Izmenjeno na disku</translation>
    </message>
    <message>
        <source>%1 has been changed on disk since it was opened or saved here, by another window or program.</source>
        <translation>Datoteka %1 je izmenjena na disku otkako je ovde otvorena ili sačuvana, u drugom prozoru ili programu.</translation>
    </message>
    <message>
        <source>Overwrite those changes with this design?</source>
        <translation>Zameniti te izmene ovim projektom?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Zameni</translation>
    </message>
    <message>
        <source>the computation was cancelled; the next change computes again</source>
        <translation>proračun je otkazan; sledeća izmena računa ponovo</translation>
    </message>
    <message>
        <source>Computing…</source>
        <translation>Računanje…</translation>
    </message>
    <message>
        <source>Cancel the computation</source>
        <translation>Otkaži proračun</translation>
    </message>
    <message>
        <source>Stop waiting for this computation; the plots and parts are emptied</source>
        <translation>Prestani da čekaš ovaj proračun; dijagrami i delovi se prazne</translation>
    </message>
    <message>
        <source>Settings of this way</source>
        <translation>Podešavanja ovog puta</translation>
    </message>
    <message>
        <source>&amp;Export Response Plot…</source>
        <translation>Izvezi grafik o&amp;dziva…</translation>
    </message>
    <message>
        <source>Ways of the design</source>
        <translation>Putevi projekta</translation>
    </message>
    <message>
        <source>Response wit&amp;h:</source>
        <translation>&amp;Odziv sa:</translation>
    </message>
    <message>
        <source>E-ser&amp;ies:</source>
        <translation>E-&amp;niz:</translation>
    </message>
    <message>
        <source>&amp;Coil wire:</source>
        <translation>Žica kalemova:</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Otkazano</translation>
    </message>
    <message>
        <source>No spread: %1</source>
        <translation>Nema rasipanja: %1</translation>
    </message>
    <message>
        <source>%1, 5–95 %</source>
        <translation>%1, 5–95 %</translation>
    </message>
    <message>
        <source>corner %1: %2 to %3 (5th to 95th percentile), median %4</source>
        <translation>granična %1: od %2 do %3 (od 5. do 95. percentila), medijana %4</translation>
    </message>
    <message numerus="yes">
        <source>Spread of %n run(s): </source>
        <translation>
            <numerusform>Rasipanje iz %n ponavljanja: </numerusform>
            <numerusform>Rasipanje iz %n ponavljanja: </numerusform>
            <numerusform>Rasipanje iz %n ponavljanja: </numerusform>
        </translation>
    </message>
    <message>
        <source>Amplifier and part tolerances</source>
        <translation>Pojačalo i tolerancije delova</translation>
    </message>
    <message>
        <source>Optimise</source>
        <translation>Optimizacija</translation>
    </message>
    <message>
        <source>Optimising the part values…</source>
        <translation>Optimizujem vrednosti delova…</translation>
    </message>
    <message>
        <source>The design changed while it was optimised; the result is not used</source>
        <translation>Projekat se promenio tokom optimizacije; rezultat nije primenjen</translation>
    </message>
    <message>
        <source>Optimised: level error %1 dB rms before, %2 dB rms after rounding</source>
        <translation>Optimizovano: greška nivoa %1 dB rms pre, %2 dB rms posle zaokruživanja</translation>
    </message>
    <message>
        <source>Optimising cancelled; the design is as it was</source>
        <translation>Optimizacija je otkazana; projekat je ostao nepromenjen</translation>
    </message>
    <message>
        <source>&amp;Optimise Part Values…</source>
        <translation>&amp;Optimizuj vrednosti delova…</translation>
    </message>
    <message>
        <source>Fit each way&apos;s parts to the acoustic response of its own alignment, then round them to the E-series</source>
        <translation>Prilagodi delove svakog puta akustičkom odzivu njegove karakteristike filtra, pa ih zaokruži na E-niz</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Grafici</translation>
    </message>
    <message>
        <source>C&amp;rossover</source>
        <translation>S&amp;kretnica</translation>
    </message>
    <message>
        <source>Bo&amp;x</source>
        <translation>Ku&amp;tija</translation>
    </message>
    <message>
        <source>Level (dB SPL)</source>
        <translation>Nivo (dB SPL)</translation>
    </message>
    <message>
        <source>Cone excursion (peak)</source>
        <translation>Hod membrane (vršni)</translation>
    </message>
    <message>
        <source>Excursion (mm)</source>
        <translation>Hod (mm)</translation>
    </message>
    <message>
        <source>Port air velocity (peak)</source>
        <translation>Brzina vazduha u otvoru (vršna)</translation>
    </message>
    <message>
        <source>Velocity (m/s)</source>
        <translation>Brzina (m/s)</translation>
    </message>
    <message>
        <source>Boxed driver&apos;s impedance</source>
        <translation>Impedansa zvučnika u kutiji</translation>
    </message>
    <message>
        <source>Export &amp;Group Delay Plot…</source>
        <translation>Izvezi grafik &amp;grupnog kašnjenja…</translation>
    </message>
    <message>
        <source>Group delay</source>
        <translation>Grupno kašnjenje</translation>
    </message>
    <message>
        <source>Group delay (ms)</source>
        <translation>Grupno kašnjenje (ms)</translation>
    </message>
    <message>
        <source>Each boxed driver on its own, as driven above: its level, cone excursion against Xmax, port air velocity and impedance</source>
        <translation>Svaki zvučnik u kutiji zasebno, pobuđen kako je gore dato: nivo, hod membrane naspram Xmax, brzina vazduha u otvoru i impedansa</translation>
    </message>
    <message>
        <source>Boxed driver&apos;s level</source>
        <translation>Nivo zvučnika u kutiji</translation>
    </message>
    <message>
        <source>Drive:</source>
        <translation>Pobuda:</translation>
    </message>
    <message>
        <source>No way has a driver from its Thiele-Small parameters: this tab plots such a driver in its box.</source>
        <translation>Nijedan put nema zvučnik iz parametara (Thiele-Small): ova kartica prikazuje takav zvučnik u kutiji.</translation>
    </message>
    <message>
        <source>Drive voltage</source>
        <translation>Napon pobude</translation>
    </message>
    <message>
        <source>The rms voltage at the boxed drivers&apos; terminals (V) for their level, excursion and port velocity</source>
        <translation>Efektivni napon na priključcima zvučnika u kutiji (V) za njihov nivo, hod i brzinu u otvoru</translation>
    </message>
    <message>
        <source>Listening distance</source>
        <translation>Rastojanje slušanja</translation>
    </message>
    <message>
        <source>The distance on axis at which their level is given (m)</source>
        <translation>Rastojanje na osi na kome je dat njihov nivo (m)</translation>
    </message>
    <message>
        <source>half space</source>
        <translation>poluprostor</translation>
    </message>
    <message>
        <source>full space</source>
        <translation>pun prostor</translation>
    </message>
    <message>
        <source>Space the drivers radiate into</source>
        <translation>Prostor u koji zvučnici zrače</translation>
    </message>
    <message>
        <source>Half space: the driver in an infinite wall (2π); full space: in free air (4π), 6 dB less</source>
        <translation>Poluprostor: zvučnik u beskonačnom zidu (2π); pun prostor: u slobodnom vazduhu (4π), 6 dB manje</translation>
    </message>
    <message>
        <source>Export a Box &amp;Tab Plot</source>
        <translation>Izvezi grafik kar&amp;tice Kutija</translation>
    </message>
    <message>
        <source>Level…</source>
        <translation>Nivo…</translation>
    </message>
    <message>
        <source>Cone Excursion…</source>
        <translation>Hod membrane…</translation>
    </message>
    <message>
        <source>Port Air Velocity…</source>
        <translation>Brzina vazduha u otvoru…</translation>
    </message>
    <message>
        <source>Impedance…</source>
        <translation>Impedansa…</translation>
    </message>
    <message>
        <source>Schematic of this way</source>
        <translation>Šema ovog puta</translation>
    </message>
    <message>
        <source>Export Sc&amp;hematic…</source>
        <translation>Izvezi š&amp;emu…</translation>
    </message>
    <message>
        <source>Export Schematic</source>
        <translation>Izvezi šemu</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg);;PNG image (*.png)</source>
        <translation>SVG crtež (*.svg);;PNG slika (*.png)</translation>
    </message>
    <message>
        <source>There is no schematic: the design cannot be built</source>
        <translation>Nema šeme: projekat ne može da se sastavi</translation>
    </message>
    <message>
        <source>The schematic could not be written to %1</source>
        <translation>Šema nije mogla da se upiše u %1</translation>
    </message>
    <message>
        <source>%1: a tolerance is 0 to 50 %</source>
        <translation>%1: tolerancija je od 0 do 50 %</translation>
    </message>
    <message>
        <source>Designs and measurements (*.json *.zma *.frd *.txt *.csv);;Kordax designs (*.json);;Impedance measurements (*.zma *.txt *.csv);;Response measurements (*.frd *.txt *.csv);;All files (*)</source>
        <translation>Projekti i merenja (*.json *.zma *.frd *.txt *.csv);;Kordax projekti (*.json);;Merenja impedanse (*.zma *.txt *.csv);;Merenja odziva (*.frd *.txt *.csv);;Sve datoteke (*)</translation>
    </message>
</context>
<context>
    <name>kordax::projektant::PartsTable</name>
    <message>
        <source>filter</source>
        <translation>filtar</translation>
    </message>
    <message>
        <source>L-pad</source>
        <translation>L-atenuator</translation>
    </message>
    <message>
        <source>Zobel</source>
        <translation>Zobel</translation>
    </message>
    <message>
        <source>notch</source>
        <translation>korekcija rezonancije</translation>
    </message>
    <message>
        <source>P&amp;arts</source>
        <translation>Delov&amp;i</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Deo</translation>
    </message>
    <message>
        <source>Exact value</source>
        <translation>Tačna vrednost</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Namena</translation>
    </message>
    <message>
        <source>Parts of this way</source>
        <translation>Delovi ovog puta</translation>
    </message>
    <message>
        <source>%1 turns of %2 mm wire in %3 layers, %4 mm long, %5 to %6 mm across, %7 m, %8 Ω</source>
        <translation>navojaka: %1 (žica %2 mm, slojeva: %3), dužina %4 mm, prečnik %5–%6 mm, %7 m, %8 Ω</translation>
    </message>
    <message>
        <source>Standard (%1)</source>
        <translation>Standardna (%1)</translation>
    </message>
    <message>
        <source>Pair within 2 %</source>
        <translation>Par u granicama 2 %</translation>
    </message>
    <message>
        <source>Coil to wind</source>
        <translation>Kalem za motanje</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardna</translation>
    </message>
    <message>
        <source>driver</source>
        <translation>zvučnik</translation>
    </message>
    <message>
        <source>input</source>
        <translation>ulaz</translation>
    </message>
    <message>
        <source>return</source>
        <translation>masa</translation>
    </message>
    <message>
        <source>series, %1 – %2</source>
        <translation>redno, %1 – %2</translation>
    </message>
    <message>
        <source>shunt, %1 – %2</source>
        <translation>paralelno, %1 – %2</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Mesto</translation>
    </message>
    <message>
        <source>Coil of the exact value</source>
        <translation>Kalem tačne vrednosti</translation>
    </message>
    <message>
        <source>Own part</source>
        <translation>Sopstveni deo</translation>
    </message>
    <message>
        <source>Each part&apos;s use and place (series in the line or shunt across it, between two points), its exact value, the nearest standard value, a pair of standard parts (series +, parallel ‖) where that is more than 2 % off, and the air-core coil to wind for each inductor: for the value the response uses, and for the exact value; in H, F and Ω. Type a part&apos;s own value into its &quot;Own part&quot; cell, for a coil or a capacitor with its series resistance after a comma (&quot;1.5 mH, 0.42 Ω&quot;); the response uses it as it is. Clear the cell to take it away.</source>
        <translation>Namena i mesto svakog dela (redno u vodu ili paralelno preko njega, između dve tačke), tačna vrednost, najbliža standardna vrednost, par standardnih delova (redno +, paralelno ‖) gde ona odstupa više od 2 % i vazdušni kalem za motanje za svaki induktor: za vrednost koju odziv koristi i za tačnu vrednost; u H, F i Ω. Upišite sopstvenu vrednost dela u njegovu ćeliju &quot;Sopstveni deo&quot;, za kalem ili kondenzator sa rednom otpornošću posle zareza (&quot;1.5 mH, 0.42 Ω&quot;); odziv je koristi takvu kakva je. Ispraznite ćeliju da je uklonite.</translation>
    </message>
    <message>
        <source>Set by hand: the response uses this value as it is</source>
        <translation>Zadato ručno: odziv koristi ovu vrednost takvu kakva je</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 na %2</translation>
    </message>
    <message>
        <source>What each part takes at the amplifier&apos;s voltage: its rms current (A), the rms voltage across it (V) and the power it turns into heat (W), each the largest over 20 Hz–20 kHz for a sine, with where it is, or over the band for pink noise; and a resistor&apos;s power rating with twice that heat as margin</source>
        <translation>Šta svaki deo podnosi pri naponu pojačala: efektivna struja kroz njega (A), efektivni napon na njemu (V) i snaga koju pretvara u toplotu (W), svaka najveća u opsegu 20 Hz–20 kHz za sinus, sa frekvencijom na kojoj je, ili u celom opsegu za ružičasti šum; i snaga otpornika sa dvostrukom toplotom kao rezervom</translation>
    </message>
    <message>
        <source>Largest current</source>
        <translation>Najveća struja</translation>
    </message>
    <message>
        <source>Current, pink noise</source>
        <translation>Struja, ružičasti šum</translation>
    </message>
    <message>
        <source>Largest voltage</source>
        <translation>Najveći napon</translation>
    </message>
    <message>
        <source>Voltage, pink noise</source>
        <translation>Napon, ružičasti šum</translation>
    </message>
    <message>
        <source>Largest heat</source>
        <translation>Najveća toplota</translation>
    </message>
    <message>
        <source>Heat, pink noise</source>
        <translation>Toplota, ružičasti šum</translation>
    </message>
    <message>
        <source>Resistor rating</source>
        <translation>Snaga otpornika</translation>
    </message>
    <message>
        <source>over 100 W</source>
        <translation>preko 100 W</translation>
    </message>
    <message>
        <source>Stress at %1 V rms, a sine at each figure&apos;s worst frequency</source>
        <translation>Opterećenje pri %1 V efektivno, sinus na najgoroj frekvenciji za svaku vrednost</translation>
    </message>
    <message>
        <source>Stress at %1 V rms of pink noise, 20 Hz–20 kHz</source>
        <translation>Opterećenje pri %1 V efektivno ružičastog šuma, 20 Hz–20 kHz</translation>
    </message>
    <message>
        <source>No stress figures: %1</source>
        <translation>Nema vrednosti opterećenja: %1</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerancija</translation>
    </message>
    <message>
        <source>This part&apos;s tolerance in the spread (0 to 50 %); clear the cell for its kind&apos;s</source>
        <translation>Tolerancija ovog dela u rasipanju (od 0 do 50 %); obrišite ćeliju za toleranciju njegove vrste</translation>
    </message>
</context>
<context>
    <name>kordax::projektant::Plot</name>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Frekvencija (Hz)</translation>
    </message>
    <message>
        <source>%1 over frequency (Hz). Wheel or +/− zooms, dragging or the arrow keys pan, Home or a double click shows 20 Hz–20 kHz again.</source>
        <translation>%1 u zavisnosti od frekvencije (Hz). Točkić ili +/− uvećavaju, prevlačenje ili strelice pomeraju, Home ili dvoklik ponovo prikazuju 20 Hz–20 kHz.</translation>
    </message>
</context>
<context>
    <name>kordax::projektant::SchematicView</name>
    <message>
        <source>Schematic of this way</source>
        <translation>Šema ovog puta</translation>
    </message>
    <message>
        <source>The parts as the response uses them: in the line from the amplifier (+, −) to the driver, and across it</source>
        <translation>Delovi kako ih odziv koristi: u vodu od pojačala (+, −) do zvučnika, i preko njega</translation>
    </message>
</context>
<context>
    <name>kordax::projektant::WayEditor</name>
    <message>
        <source>low-pass</source>
        <translation>niskopropusni</translation>
    </message>
    <message>
        <source>high-pass</source>
        <translation>visokopropusni</translation>
    </message>
    <message>
        <source>band-pass</source>
        <translation>propusnik opsega</translation>
    </message>
    <message>
        <source>series band-pass (1st order)</source>
        <translation>redni propusnik opsega (1. reda)</translation>
    </message>
    <message>
        <source>Full range</source>
        <translation>Širokopojasni</translation>
    </message>
    <message>
        <source>Woofer</source>
        <translation>Niskotonac</translation>
    </message>
    <message>
        <source>Tweeter</source>
        <translation>Visokotonac</translation>
    </message>
    <message>
        <source>Mid-range</source>
        <translation>Srednjetonac</translation>
    </message>
    <message>
        <source>Measured Impedance</source>
        <translation>Izmerena impedansa</translation>
    </message>
    <message>
        <source>Measured Response</source>
        <translation>Izmereni odziv</translation>
    </message>
    <message>
        <source>Impedance measurements (*.zma *.txt *.csv);;All files (*)</source>
        <translation>Merenja impedanse (*.zma *.txt *.csv);;Sve datoteke (*)</translation>
    </message>
    <message>
        <source>Response measurements (*.frd *.txt *.csv);;All files (*)</source>
        <translation>Merenja odziva (*.frd *.txt *.csv);;Sve datoteke (*)</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtar</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Zvučnik</translation>
    </message>
    <message>
        <source>Impedance and level</source>
        <translation>Impedansa i nivo</translation>
    </message>
    <message>
        <source>Butterworth</source>
        <translation>Batervort</translation>
    </message>
    <message>
        <source>Linkwitz-Riley</source>
        <translation>Linkvic-Rajli</translation>
    </message>
    <message>
        <source>Bessel</source>
        <translation>Besel</translation>
    </message>
    <message>
        <source>Chebyshev</source>
        <translation>Čebišev</translation>
    </message>
    <message>
        <source>resistor</source>
        <translation>otpornik</translation>
    </message>
    <message>
        <source>voice-coil model</source>
        <translation>model kalema zvučnika</translation>
    </message>
    <message>
        <source>measured impedance (.zma)</source>
        <translation>izmerena impedansa (.zma)</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Vrsta:</translation>
    </message>
    <message>
        <source>Filter type</source>
        <translation>Vrsta filtra</translation>
    </message>
    <message>
        <source>Low-pass, high-pass or band-pass filter of this way</source>
        <translation>Niskopropusni, visokopropusni filtar ili propusnik opsega ovog puta</translation>
    </message>
    <message>
        <source>&amp;Order:</source>
        <translation>&amp;Red:</translation>
    </message>
    <message>
        <source>Filter order</source>
        <translation>Red filtra</translation>
    </message>
    <message>
        <source>Order of the filter, 1 to 4 (6 dB per octave each)</source>
        <translation>Red filtra, od 1 do 4 (po 6 dB po oktavi)</translation>
    </message>
    <message>
        <source>Filter alignment</source>
        <translation>Karakteristika filtra</translation>
    </message>
    <message>
        <source>Shape of the filter: Butterworth, Linkwitz-Riley, Bessel, Chebyshev, Legendre, Gaussian or linear phase</source>
        <translation>Oblik filtra: Batervort, Linkvic-Rajli, Besel, Čebišev, Ležandr, Gaus ili linearna faza</translation>
    </message>
    <message>
        <source>Crossover frequency in hertz</source>
        <translation>Frekvencija razdvajanja u hercima</translation>
    </message>
    <message>
        <source>Crossover frequency (Hz); for a band-pass the lower corner f1</source>
        <translation>Frekvencija razdvajanja (Hz); za propusnik opsega donja granica f1</translation>
    </message>
    <message>
        <source>Upper fre&amp;quency:</source>
        <translation>&amp;Gornja frekvencija:</translation>
    </message>
    <message>
        <source>Upper crossover frequency in hertz</source>
        <translation>Gornja frekvencija razdvajanja u hercima</translation>
    </message>
    <message>
        <source>Upper corner f2 of the band-pass (Hz)</source>
        <translation>Gornja granica f2 propusnika opsega (Hz)</translation>
    </message>
    <message>
        <source>Kind of load</source>
        <translation>Vrsta opterećenja</translation>
    </message>
    <message>
        <source>Nominal impedance in ohms</source>
        <translation>Nazivna impedansa u omima</translation>
    </message>
    <message>
        <source>The driver&apos;s nominal impedance, which the filter is designed for, and the resistance of a resistor load (Ω)</source>
        <translation>Nazivna impedansa zvučnika, za koju se filtar projektuje, i otpor opterećenja otpornikom (Ω)</translation>
    </message>
    <message>
        <source>Voice-coil resistance Re in ohms</source>
        <translation>Otpor kalema zvučnika Re u omima</translation>
    </message>
    <message>
        <source>DC resistance of the voice coil, Re (Ω)</source>
        <translation>Jednosmerni otpor kalema zvučnika, Re (Ω)</translation>
    </message>
    <message>
        <source>Voice-coil inductance Le in millihenries</source>
        <translation>Induktivnost kalema zvučnika Le u milihenrijima</translation>
    </message>
    <message>
        <source>Inductance of the voice coil, Le (mH)</source>
        <translation>Induktivnost kalema zvučnika, Le (mH)</translation>
    </message>
    <message>
        <source>F&amp;s:</source>
        <translation>&amp;Fs:</translation>
    </message>
    <message>
        <source>Resonance frequency Fs in hertz</source>
        <translation>Rezonantna frekvencija Fs u hercima</translation>
    </message>
    <message>
        <source>Free-air resonance of the driver, Fs (Hz); 0 leaves the resonance out</source>
        <translation>Rezonancija zvučnika u slobodnom prostoru, Fs (Hz); 0 izostavlja rezonanciju</translation>
    </message>
    <message>
        <source>Electrical Q, Qes</source>
        <translation>Električni Q, Qes</translation>
    </message>
    <message>
        <source>Electrical quality factor at resonance, Qes (no unit)</source>
        <translation>Električni faktor dobrote na rezonanciji, Qes (bez jedinice)</translation>
    </message>
    <message>
        <source>Mechanical Q, Qms</source>
        <translation>Mehanički Q, Qms</translation>
    </message>
    <message>
        <source>Mechanical quality factor at resonance, Qms (no unit)</source>
        <translation>Mehanički faktor dobrote na rezonanciji, Qms (bez jedinice)</translation>
    </message>
    <message>
        <source>Measured impedance file</source>
        <translation>Datoteka izmerene impedanse</translation>
    </message>
    <message>
        <source>The driver&apos;s measured impedance: a .zma file of Hz, Ω and degrees</source>
        <translation>Izmerena impedansa zvučnika: .zma datoteka sa Hz, Ω i stepenima</translation>
    </message>
    <message>
        <source>Measured response file</source>
        <translation>Datoteka izmerenog odziva</translation>
    </message>
    <message>
        <source>The driver&apos;s measured response: a .frd file of Hz, dB and degrees, or of Hz and dB alone; without it the plots show the voltage on the driver</source>
        <translation>Izmereni odziv zvučnika: .frd datoteka sa Hz, dB i stepenima, ili samo sa Hz i dB; bez nje grafici prikazuju napon na zvučniku</translation>
    </message>
    <message>
        <source>&amp;Zobel network</source>
        <translation>Zo&amp;belova mreža</translation>
    </message>
    <message>
        <source>Zobel network</source>
        <translation>Zobelova mreža</translation>
    </message>
    <message>
        <source>An RC network across the driver that flattens the rise of its impedance</source>
        <translation>RC mreža paralelno zvučniku koja ispravlja porast njegove impedanse</translation>
    </message>
    <message>
        <source>Zobel &amp;k:</source>
        <translation>&amp;Zobelov k:</translation>
    </message>
    <message>
        <source>Zobel factor k</source>
        <translation>Zobelov faktor k</translation>
    </message>
    <message>
        <source>Zobel resistance as a multiple of Re (no unit): 1.25 is usual, 1 is exact</source>
        <translation>Otpor Zobelove mreže kao umnožak Re (bez jedinice): 1.25 je uobičajeno, 1 je tačno</translation>
    </message>
    <message>
        <source>&amp;Notch at resonance</source>
        <translation>&amp;Korekcija rezonancije</translation>
    </message>
    <message>
        <source>Notch at resonance</source>
        <translation>Korekcija rezonancije</translation>
    </message>
    <message>
        <source>A series RLC across the driver that flattens its impedance peak at Fs</source>
        <translation>Redno RLC kolo paralelno zvučniku koje ispravlja vrh impedanse na Fs</translation>
    </message>
    <message>
        <source>L-&amp;pad:</source>
        <translation>L-&amp;atenuator:</translation>
    </message>
    <message>
        <source>L-pad attenuation in decibels</source>
        <translation>Slabljenje L-atenuatora u decibelima</translation>
    </message>
    <message>
        <source>Attenuation of the L-pad in front of the driver (dB); 0 for none</source>
        <translation>Slabljenje L-atenuatora ispred zvučnika (dB); 0 bez njega</translation>
    </message>
    <message>
        <source>Inverted polarity</source>
        <translation>Obrnut polaritet</translation>
    </message>
    <message>
        <source>The driver connected the other way round (its response turned by 180°)</source>
        <translation>Zvučnik vezan obrnuto (odziv okrenut za 180°)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Izaberi…</translation>
    </message>
    <message>
        <source>Choose the measured impedance file</source>
        <translation>Izbor datoteke izmerene impedanse</translation>
    </message>
    <message>
        <source>Choose the measured response file</source>
        <translation>Izbor datoteke izmerenog odziva</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ukloni</translation>
    </message>
    <message>
        <source>Remove the measured response file</source>
        <translation>Uklanjanje datoteke izmerenog odziva</translation>
    </message>
    <message>
        <source>Plot the voltage on the driver instead of a measured response</source>
        <translation>Grafik napona na zvučniku umesto izmerenog odziva</translation>
    </message>
    <message>
        <source>Bessel, delay-normalised</source>
        <translation>Besel, normalizovan po kašnjenju</translation>
    </message>
    <message>
        <source>Bessel, −3 dB at the corner</source>
        <translation>Besel, −3 dB na graničnoj frekvenciji</translation>
    </message>
    <message>
        <source>Chebyshev 0.1 dB</source>
        <translation>Čebišev 0.1 dB</translation>
    </message>
    <message>
        <source>Chebyshev 0.5 dB</source>
        <translation>Čebišev 0.5 dB</translation>
    </message>
    <message>
        <source>Chebyshev 1 dB</source>
        <translation>Čebišev 1 dB</translation>
    </message>
    <message>
        <source>Legendre</source>
        <translation>Ležandr</translation>
    </message>
    <message>
        <source>Gaussian</source>
        <translation>Gausov</translation>
    </message>
    <message>
        <source>Linear phase 0.05°</source>
        <translation>Linearna faza 0.05°</translation>
    </message>
    <message>
        <source>Linear phase 0.5°</source>
        <translation>Linearna faza 0.5°</translation>
    </message>
    <message>
        <source>Ali&amp;gnment:</source>
        <translation>Karakteri&amp;stika:</translation>
    </message>
    <message>
        <source>Freq&amp;uency:</source>
        <translation>Frekven&amp;cija:</translation>
    </message>
    <message>
        <source>Loa&amp;d:</source>
        <translation>Opterećen&amp;je:</translation>
    </message>
    <message>
        <source>I&amp;mpedance:</source>
        <translation>I&amp;mpedansa:</translation>
    </message>
    <message>
        <source>&amp;Re:</source>
        <translation>R&amp;e:</translation>
    </message>
    <message>
        <source>&amp;Le:</source>
        <translation>&amp;Le:</translation>
    </message>
    <message>
        <source>Qes:</source>
        <translation>&amp;Qes:</translation>
    </message>
    <message>
        <source>Qms:</source>
        <translation>Qms:</translation>
    </message>
    <message>
        <source>Impedance file:</source>
        <translation>Datoteka impedanse:</translation>
    </message>
    <message>
        <source>Response file:</source>
        <translation>Datoteka odziva:</translation>
    </message>
    <message>
        <source>Inverted polarit&amp;y</source>
        <translation>Obrnut polaritet</translation>
    </message>
    <message>
        <source>driver from its parameters, in its box</source>
        <translation>zvučnik iz parametara, u kutiji</translation>
    </message>
    <message>
        <source>What the filter drives: a resistor, a voice-coil model, a measured impedance or the driver from its Thiele-Small parameters in its box</source>
        <translation>Šta filtar pobuđuje: otpornik, model kalema zvučnika, izmerenu impedansu ili zvučnik iz Thiele-Small parametara u kutiji</translation>
    </message>
    <message>
        <source>Phase and timing</source>
        <translation>Faza i vreme</translation>
    </message>
    <message>
        <source>as the file gives it</source>
        <translation>kako je daje datoteka</translation>
    </message>
    <message>
        <source>measured</source>
        <translation>izmerena</translation>
    </message>
    <message>
        <source>minimum phase of the level</source>
        <translation>minimalna faza nivoa</translation>
    </message>
    <message>
        <source>the file&apos;s own</source>
        <translation>sopstveni iz datoteke</translation>
    </message>
    <message>
        <source>Phase:</source>
        <translation>Faza:</translation>
    </message>
    <message>
        <source>Phase of the response file</source>
        <translation>Faza datoteke odziva</translation>
    </message>
    <message>
        <source>The measured phase of the response file, or the minimum phase of its level (derived from the level alone); as the file gives it: measured when it holds a phase, minimum when not</source>
        <translation>Izmerena faza datoteke odziva, ili minimalna faza njenog nivoa (izvedena samo iz nivoa); kako je daje datoteka: izmerena kada je sadrži, minimalna kada ne</translation>
    </message>
    <message>
        <source>Low tail:</source>
        <translation>Donji nastavak:</translation>
    </message>
    <message>
        <source>Slope below the file in dB per octave</source>
        <translation>Nagib ispod datoteke u dB po oktavi</translation>
    </message>
    <message>
        <source>The level&apos;s slope below the file&apos;s first frequency that the minimum phase takes (dB/octave, rising with frequency positive, -60 to 60); at the bottom, the file&apos;s own slope at its end</source>
        <translation>Nagib nivoa ispod prve frekvencije datoteke koji uzima minimalna faza (dB/oktavi, pozitivan kada raste sa frekvencijom, od -60 do 60); na dnu opsega, sopstveni nagib datoteke na njenom kraju</translation>
    </message>
    <message>
        <source>High tail:</source>
        <translation>Gornji nastavak:</translation>
    </message>
    <message>
        <source>Slope above the file in dB per octave</source>
        <translation>Nagib iznad datoteke u dB po oktavi</translation>
    </message>
    <message>
        <source>The level&apos;s slope above the file&apos;s last frequency that the minimum phase takes (dB/octave, -60 to 60); at the bottom, the file&apos;s own slope at its end</source>
        <translation>Nagib nivoa iznad poslednje frekvencije datoteke koji uzima minimalna faza (dB/oktavi, od -60 do 60); na dnu opsega, sopstveni nagib datoteke na njenom kraju</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Pomak:</translation>
    </message>
    <message>
        <source>Acoustic offset in millimetres</source>
        <translation>Akustički pomak u milimetrima</translation>
    </message>
    <message>
        <source>How far the driver&apos;s acoustic centre lies behind the common reference plane (mm; negative is nearer the listener): a delay of offset / 343.2 m/s</source>
        <translation>Koliko je akustički centar zvučnika iza zajedničke referentne ravni (mm; negativan je bliže slušaocu): kašnjenje od pomak / 343.2 m/s</translation>
    </message>
    <message>
        <source>Choose a .zma, .txt or .csv file (Hz, Ω, degrees)</source>
        <translation>Izbor .zma, .txt ili .csv datoteke (Hz, Ω, stepeni)</translation>
    </message>
    <message>
        <source>Choose a .frd, .txt or .csv file (Hz, dB, degrees)</source>
        <translation>Izbor .frd, .txt ili .csv datoteke (Hz, dB, stepeni)</translation>
    </message>
</context>
</TS>
