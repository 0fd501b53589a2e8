<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="uk">
<context>
    <name>CommandLine</name>
    <message>
        <source>Показати цю довідку й вийти.</source>
        <translation>Show this help and quit.</translation>
    </message>
    <message>
        <source>Показати версію програми й вийти.</source>
        <translation>Show the program&apos;s version and quit.</translation>
    </message>
    <message>
        <source>Висококонтрастний вигляд.</source>
        <translation>High-contrast look.</translation>
    </message>
    <message>
        <source>
Файл роботи (*.tolvik) — текст JSON у UTF-8 з усім, що видно у вікні й набрано
у звіті. Ctrl+S — «Зберегти роботу…», Ctrl+O — «Відкрити роботу…» (на будь-якій
сторінці; кнопки — на сторінці «Дослідження резонансу напруг»).
Після кожного обчислення, кінця побудови графіка, залишення чи прибирання кривих
і 2 с після набору у звіті програма сама зберігає копію роботи в теці даних
користувача (Linux: ~/.local/share/Tolvik/autosave, Windows:
%APPDATA%\Tolvik\autosave), по файлу на сеанс, останні 10. Якщо сеанс
обірвався, наступний запуск пропонує відновити роботу.
</source>
        <translation>
A work file (*.tolvik) is UTF-8 JSON text with everything shown in the window and
typed into the report. Ctrl+S is “Save work…”, Ctrl+O is “Open work…” (on any
page; the buttons are on the “Voltage resonance investigation” page).
After every calculation, the end of a sweep, keeping or removing curves, and
2 s after typing in the report, the program saves a copy of the work into the
user&apos;s data folder (Linux: ~/.local/share/Tolvik/autosave, Windows:
%APPDATA%\Tolvik\autosave), one file per session, the last 10. If a session
broke off, the next start offers to restore the work.
</translation>
    </message>
    <message>
        <source>
Про вади повідомляйте на адресу %1.
</source>
        <translation>
Report bugs to %1.
</translation>
    </message>
    <message>
        <source>%1 %2
Copyright © The Tolvik authors
Ліцензія GPL-3.0-or-later: GNU GPL версії 3 або пізнішої &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
Це вільна програма: її можна змінювати й поширювати.
Гарантій немає в межах, дозволених законом.
</source>
        <translation>%1 %2
Copyright © The Tolvik authors
License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</translation>
    </message>
    <message>
        <source>невідомий параметр «%1»</source>
        <translation>unknown option “%1”</translation>
    </message>
    <message>
        <source>параметр «%1» не бере значення</source>
        <translation>option “%1” takes no value</translation>
    </message>
    <message>
        <source>%1: %2.
Довідка: %1 --help
</source>
        <translation>%1: %2.
Help: %1 --help
</translation>
    </message>
    <message>
        <source>невідома мова «%1»: можна %2</source>
        <translation>unknown language “%1”: choose %2</translation>
    </message>
    <message>
        <source>Мова на цей запуск: uk (українська, без вибору) або en
                      (англійська); постійний вибір — кнопка «Мова /
                      Language» у вікні кнопки Help.</source>
        <translation>Language for this run: uk (Ukrainian, the default) or en
                      (English); to keep a choice, use the “Мова /
                      Language” button in the window of the Help button.</translation>
    </message>
    <message>
        <source>Набір викладача замість вікна студента: варіанти групи,
                      картки, ключ відповідей, перевірка робіт.</source>
        <translation>The instructor&apos;s kit instead of the student&apos;s window: the group&apos;s
                      variants, cards, answer key, check of works.</translation>
    </message>
    <message>
        <source>Використання: %1 [параметри]
Модель лабораторної роботи «Дослідження явища резонансу напруг».
       %1 [параметри] ФАЙЛ.tolvik
       %1 [параметри] [--instructor] ФАЙЛ.tolvik-group
Без параметрів програма просто відкриває своє вікно; з файлом роботи
відкриває в ньому збережену роботу; з файлом групи — набір викладача
з цією групою.

Параметри:
</source>
        <translation>Usage: %1 [options]
A model of the lab work “Investigation of voltage resonance”.
       %1 [options] FILE.tolvik
       %1 [options] [--instructor] FILE.tolvik-group
Without options the program simply opens its window; with a work file
it opens the saved work in it; with a group file, the instructor&apos;s kit
with that group.

Options:
</translation>
    </message>
    <message>
        <source>зайвий аргумент «%1»: програма бере лише один файл роботи *.tolvik або один файл групи *.tolvik-group</source>
        <translation>unexpected argument “%1”: the program takes only one work file *.tolvik or one group file *.tolvik-group</translation>
    </message>
    <message>
        <source>%1: файл групи «%2» не прочитано: %3.
</source>
        <translation>%1: the group file “%2” was not read: %3.
</translation>
    </message>
    <message>
        <source>Перевірити роботи студентів (*.tolvik, файли або теки)
                      за файлом групи й вивести таблицю без вікна:
                      --check ГРУПА.tolvik-group ФАЙЛ_АБО_ТЕКА...</source>
        <translation>Check students&apos; works (*.tolvik, files or folders)
                      against a group file and print a table, no window:
                      --check GROUP.tolvik-group FILE_OR_FOLDER...</translation>
    </message>
    <message>
        <source>
Перевірка робіт: %1 --check ГРУПА.tolvik-group ФАЙЛ_АБО_ТЕКА... виводить
таблицю з табуляціями, рядок на роботу, і завершується з кодом 0, або з
кодом 2, коли файл групи не прочитати. Вікно не відкривається.
</source>
        <translation>
Checking works: %1 --check GROUP.tolvik-group FILE_OR_FOLDER... prints a
tab-separated table, one row per work, and exits with code 0, or with code 2
when the group file cannot be read. No window is opened.
</translation>
    </message>
    <message>
        <source>«--check» бере файл групи *.tolvik-group і за ним файли робіт *.tolvik або теки з ними</source>
        <translation>“--check” takes a group file *.tolvik-group followed by work files *.tolvik or folders holding them</translation>
    </message>
    <message>
        <source>«--tolerance» бере число відсотків від 0 до 100, а не «%1»</source>
        <translation>“--tolerance” takes a number of per cent from 0 to 100, not “%1”</translation>
    </message>
    <message>
        <source>параметр «--tolerance» діє лише з «--check»</source>
        <translation>the option “--tolerance” works only with “--check”</translation>
    </message>
    <message>
        <source>З --check: результат правильний, коли відрізняється від
                      ключа не більше ніж на N відсотків (наприклад, 0,5);
                      без нього — коли збігається з ключем до цифри.</source>
        <translation>With --check: a result is correct when it differs from
                      the key by at most N per cent (for instance 0.5);
                      without it, when it equals the key digit for digit.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Теоретичні основи електротехніки</source>
        <translation>Fundamentals of Electrical Engineering</translation>
    </message>
    <message>
        <source>Інформація</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>ДЕРЖАВНИЙ УНІВЕРСИТЕТ
ТЕХНІКИ І ТЕХНОЛОГІЙ
Факультет
ЕНЕРГЕТИКИ ТА АВТОМАТИКИ
Кафедра
ЗАГАЛЬНОЇ ЕЛЕКТРОТЕХНІКИ</source>
        <translation>STATE UNIVERSITY
OF ENGINEERING AND TECHNOLOGY
Faculty of
POWER ENGINEERING AND AUTOMATION
Department of
GENERAL ELECTRICAL ENGINEERING</translation>
    </message>
    <message>
        <source>Лабораторна робота №1.5.
 &quot;ДОСЛІДЖЕННЯ ЯВИЩА РЕЗОНАНСУ НАПРУГ&quot;</source>
        <translation>Laboratory work No. 1.5.
 &quot;VOLTAGE RESONANCE INVESTIGATION&quot;</translation>
    </message>
    <message>
        <source>          Мета роботи
  1.) Навчитися визначати параметри котушки 
індуктивності.
  2.) Вивчити умови виникнення резонансу напруг.
  3.) Дослідити явище резонансу напруг.
  4.) Навчитися опрацьовувати дані досліду.
  5.) Навчитися за даними досліду будувати графіки і 
діаграми. </source>
        <translation>          Aim of the work
  1.) Learn to determine the parameters of an 
inductance coil.
  2.) Study the conditions for voltage resonance.
  3.) Investigate voltage resonance.
  4.) Learn to process the experimental data.
  5.) Learn to plot graphs and diagrams from the 
experimental data. </translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>
Навчальна лабораторія
електричних кіл
м. Київ, 03000
вул. Студентська, 1
ауд. 101, 102, тел. 000-00-00
Колектив авторів</source>
        <translation>
Teaching laboratory
of electric circuits
Kyiv, 03000
1 Studentska St.
Rooms 101, 102, tel. 000-00-00
Team of authors</translation>
    </message>
    <message>
        <source>Випробування котушки</source>
        <translation>Coil test</translation>
    </message>
    <message>
        <source>Схема випробування котушки</source>
        <translation>Coil test circuit diagram</translation>
    </message>
    <message>
        <source>   Параметри котушки індуктивності визначити методом 
її випробування на постійному і на змінному струмі.</source>
        <translation>   Determine the parameters of the inductance coil 
by testing it with DC and with AC.</translation>
    </message>
    <message>
        <source>Змінний струм:</source>
        <translation>AC:</translation>
    </message>
    <message>
        <source>Uк=</source>
        <translation>Ucoil=</translation>
    </message>
    <message>
        <source>В.</source>
        <translation>V.</translation>
    </message>
    <message>
        <source>Ік =</source>
        <translation>Icoil =</translation>
    </message>
    <message>
        <source>А.</source>
        <translation>A.</translation>
    </message>
    <message>
        <source>f   =</source>
        <translation>f   =</translation>
    </message>
    <message>
        <source>Гц.</source>
        <translation>Hz.</translation>
    </message>
    <message>
        <source>Постійний струм:</source>
        <translation>DC:</translation>
    </message>
    <message>
        <source>Параметри котушки:</source>
        <translation>Coil parameters:</translation>
    </message>
    <message>
        <source>Zк= ..... Ом.</source>
        <translation>Zcoil= ..... Ω.</translation>
    </message>
    <message>
        <source>Zк=...Ом</source>
        <translation>Zcoil=...Ω</translation>
    </message>
    <message>
        <source>Rк= ..... Ом.</source>
        <translation>Rcoil= ..... Ω.</translation>
    </message>
    <message>
        <source>Rк=...Ом</source>
        <translation>Rcoil=...Ω</translation>
    </message>
    <message>
        <source>Xк= ..... Ом.</source>
        <translation>Xcoil= ..... Ω.</translation>
    </message>
    <message>
        <source>Xк=...Ом</source>
        <translation>Xcoil=...Ω</translation>
    </message>
    <message>
        <source>Lк= ..... Гн.</source>
        <translation>Lcoil= ..... H.</translation>
    </message>
    <message>
        <source>Lк=...Гн</source>
        <translation>Lcoil=...H</translation>
    </message>
    <message>
        <source>cos (fi) к= ..... .</source>
        <translation>cos (fi) coil= ..... .</translation>
    </message>
    <message>
        <source>cos(fi)к=...</source>
        <translation>cos(fi)coil=...</translation>
    </message>
    <message>
        <source>С рез.= .... мкФ.</source>
        <translation>C res.= .... µF.</translation>
    </message>
    <message>
        <source>Cр=...мкФ</source>
        <translation>Cres=...µF</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Дослідження резонансу напруг</source>
        <translation>Voltage resonance investigation</translation>
    </message>
    <message>
        <source>   Для моделювання явища резонансу на 
вхід електричного кола подаємо напругу 
і змінюємо ємність конденсатора.</source>
        <translation>   To model the resonance, we apply 
a voltage to the circuit input and 
vary the capacitance of the capacitor.</translation>
    </message>
    <message>
        <source>Вхідні параметри:</source>
        <translation>Input parameters:</translation>
    </message>
    <message>
        <source>Uвх=</source>
        <translation>Uin=</translation>
    </message>
    <message>
        <source>С =</source>
        <translation>C =</translation>
    </message>
    <message>
        <source>мкФ.</source>
        <translation>µF.</translation>
    </message>
    <message>
        <source>Параметри електричного кола:</source>
        <translation>Circuit parameters:</translation>
    </message>
    <message>
        <source>І= ..... А.</source>
        <translation>I= ..... A.</translation>
    </message>
    <message>
        <source>I=...А</source>
        <translation>I=...A</translation>
    </message>
    <message>
        <source>Uк= ..... В.</source>
        <translation>Ucoil= ..... V.</translation>
    </message>
    <message>
        <source>Uк=...В</source>
        <translation>Ucoil=...V</translation>
    </message>
    <message>
        <source>Uc= ..... В.</source>
        <translation>UC= ..... V.</translation>
    </message>
    <message>
        <source>Uс=...В</source>
        <translation>UC=...V</translation>
    </message>
    <message>
        <source>S= ..... ВА.</source>
        <translation>S= ..... VA.</translation>
    </message>
    <message>
        <source>S=...ВА</source>
        <translation>S=...VA</translation>
    </message>
    <message>
        <source>Р= ..... Вт.</source>
        <translation>P= ..... W.</translation>
    </message>
    <message>
        <source>P=...Вт</source>
        <translation>P=...W</translation>
    </message>
    <message>
        <source>Qк= ..... вар.</source>
        <translation>Qcoil= ..... var.</translation>
    </message>
    <message>
        <source>Qк=...вар</source>
        <translation>Qcoil=...var</translation>
    </message>
    <message>
        <source>Qc= ..... вар.</source>
        <translation>QC= ..... var.</translation>
    </message>
    <message>
        <source>Qс=...вар</source>
        <translation>QC=...var</translation>
    </message>
    <message>
        <source>Q= ..... вар.</source>
        <translation>Q= ..... var.</translation>
    </message>
    <message>
        <source>Q=...вар</source>
        <translation>Q=...var</translation>
    </message>
    <message>
        <source>Хс= ..... Ом.</source>
        <translation>XC= ..... Ω.</translation>
    </message>
    <message>
        <source>Xc=...Ом</source>
        <translation>XC=...Ω</translation>
    </message>
    <message>
        <source>Z= ..... Ом.</source>
        <translation>Z= ..... Ω.</translation>
    </message>
    <message>
        <source>Z=...Ом</source>
        <translation>Z=...Ω</translation>
    </message>
    <message>
        <source>cos (fi)= .... .</source>
        <translation>cos (fi)= .... .</translation>
    </message>
    <message>
        <source>cos(fi)=... .</source>
        <translation>cos(fi)=... .</translation>
    </message>
    <message>
        <source>кут (fi)= .... &quot;.</source>
        <translation>angle (fi)= .... &quot;.</translation>
    </message>
    <message>
        <source>кут(fi)=...&quot;.</source>
        <translation>angle(fi)=...&quot;.</translation>
    </message>
    <message>
        <source>Схема лабораторної установки</source>
        <translation>Laboratory setup circuit diagram</translation>
    </message>
    <message>
        <source>Показати графіки величин, які характеризують електричне коло</source>
        <translation>Show graphs of the quantities that characterise the circuit</translation>
    </message>
    <message>
        <source>Векторна діаграма</source>
        <translation>Phasor diagram</translation>
    </message>
    <message>
        <source>Частотні характеристики</source>
        <translation>Frequency response</translation>
    </message>
    <message>
        <source>Звіт…</source>
        <translation>Report…</translation>
    </message>
    <message>
        <source>Зберегти роботу…</source>
        <translation>Save work…</translation>
    </message>
    <message>
        <source>Відкрити роботу…</source>
        <translation>Open work…</translation>
    </message>
    <message>
        <source>Запитання</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>
     1.) Записати закон Ома для визначення струму в досліджуваному 
   електричному колі.
     
     2.) Навести якісні і кількісні умови, при яких виникає резонанс 
   напруг. Яким способом можна його досягти?

     3.) Як визначається величина резонансної частоти? 

     4.) Як впливає зміна частоти прикладеної синусоїдної напруги на 
   величину реактивного опору електричного кола?

     5.) Від чого залежить величина кута зсуву між напругою і струмом?

     6.) Які явища виникають при резонансі напруг? У чому полягає 
   небезпека резонансу напруг?

     7.) Пояснити принцип побудови векторних діаграм.

     8.) Зробити висновок.</source>
        <translation>
     1.) Write Ohm&apos;s law for the current in the circuit 
   under investigation.
     
     2.) State the qualitative and quantitative conditions under which 
   voltage resonance occurs. How can it be achieved?

     3.) How is the resonant frequency determined? 

     4.) How does a change in the frequency of the applied sinusoidal 
   voltage affect the reactance of the circuit?

     5.) What does the phase angle between voltage and current depend on?

     6.) What phenomena occur at voltage resonance? What is the 
   danger of voltage resonance?

     7.) Explain the principle of constructing phasor diagrams.

     8.) Draw a conclusion.</translation>
    </message>
    <message>
        <source>Настройка</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>С початкова=</source>
        <translation>C start=</translation>
    </message>
    <message>
        <source>С кінцева=</source>
        <translation>C end=</translation>
    </message>
    <message>
        <source>Крок зміни С=</source>
        <translation>C step=</translation>
    </message>
    <message>
        <source>Графік 1 (Струм І)</source>
        <translation>Graph 1 (Current I)</translation>
    </message>
    <message>
        <source>Графік 2 (Напруги Uк , Uc)</source>
        <translation>Graph 2 (Voltages Ucoil, UC)</translation>
    </message>
    <message>
        <source>Графік 3 (cosф)</source>
        <translation>Graph 3 (cos φ)</translation>
    </message>
    <message>
        <source>Графік 4 (кут ф)</source>
        <translation>Graph 4 (angle φ)</translation>
    </message>
    <message>
        <source>Графік 1</source>
        <translation>Graph 1</translation>
    </message>
    <message>
        <source>2D</source>
        <translation>2D</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Градієнт</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>Не град.</source>
        <translation>No grad.</translation>
    </message>
    <message>
        <source>Настрой.</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Графік 2</source>
        <translation>Graph 2</translation>
    </message>
    <message>
        <source>Графік 3</source>
        <translation>Graph 3</translation>
    </message>
    <message>
        <source>Графік 4</source>
        <translation>Graph 4</translation>
    </message>
    <message>
        <source>Зберегти графіки:</source>
        <translation>Save graphs:</translation>
    </message>
    <message>
        <source>Очистити графіки</source>
        <translation>Clear graphs</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Uк</source>
        <translation>Ucoil</translation>
    </message>
    <message>
        <source>Uс</source>
        <translation>UC</translation>
    </message>
    <message>
        <source>cos(ф)</source>
        <translation>cos(φ)</translation>
    </message>
    <message>
        <source>кут(ф)</source>
        <translation>angle(φ)</translation>
    </message>
    <message>
        <source>Програму створив колектив авторів кафедри</source>
        <translation>The program was created by a team of authors of the department</translation>
    </message>
    <message>
        <source>Випробування котушки на змінному струмі</source>
        <translation>Coil test with AC</translation>
    </message>
    <message>
        <source>Напруга котушки</source>
        <translation>Coil voltage</translation>
    </message>
    <message>
        <source>Струм котушки</source>
        <translation>Coil current</translation>
    </message>
    <message>
        <source>Частота змінного струму</source>
        <translation>AC frequency</translation>
    </message>
    <message>
        <source>Випробування котушки на постійному струмі</source>
        <translation>Coil test with DC</translation>
    </message>
    <message>
        <source>Результати обчислень</source>
        <translation>Calculation results</translation>
    </message>
    <message>
        <source>Повний опір котушки індуктивності</source>
        <translation>Impedance of the inductance coil</translation>
    </message>
    <message>
        <source>Активний опір котушки індуктивності</source>
        <translation>Resistance of the inductance coil</translation>
    </message>
    <message>
        <source>Реактивний опір котушки індуктивності</source>
        <translation>Reactance of the inductance coil</translation>
    </message>
    <message>
        <source>Індуктивність котушки</source>
        <translation>Coil inductance</translation>
    </message>
    <message>
        <source>Коефіцієнт потужності котушки</source>
        <translation>Coil power factor</translation>
    </message>
    <message>
        <source>Резонансна ємність</source>
        <translation>Resonant capacitance</translation>
    </message>
    <message>
        <source>Натиснути тільки після введення параметрів</source>
        <translation>Press only after entering the parameters</translation>
    </message>
    <message>
        <source>Ввести вхідні параметри</source>
        <translation>Enter the input parameters</translation>
    </message>
    <message>
        <source>Вхідна напруга</source>
        <translation>Input voltage</translation>
    </message>
    <message>
        <source>Ємність конденсатора</source>
        <translation>Capacitor capacitance</translation>
    </message>
    <message>
        <source>Натиснути кнопку і записати результати досліду </source>
        <translation>Press the button and record the results of the test </translation>
    </message>
    <message>
        <source>Результати досліду:</source>
        <translation>Test results:</translation>
    </message>
    <message>
        <source>Струм у електричному колі.</source>
        <translation>Current in the circuit.</translation>
    </message>
    <message>
        <source>Напруга на котушці індуктивності</source>
        <translation>Voltage across the inductance coil</translation>
    </message>
    <message>
        <source>Напруга на конденсаторі</source>
        <translation>Voltage across the capacitor</translation>
    </message>
    <message>
        <source>Повна потужність електричного кола</source>
        <translation>Apparent power of the circuit</translation>
    </message>
    <message>
        <source>Активна потужність електричного кола</source>
        <translation>Active power of the circuit</translation>
    </message>
    <message>
        <source>Реактивна потужність котушки</source>
        <translation>Reactive power of the coil</translation>
    </message>
    <message>
        <source>Реактивна потужність конденсатора</source>
        <translation>Reactive power of the capacitor</translation>
    </message>
    <message>
        <source>Реактивна потужність електричного кола</source>
        <translation>Reactive power of the circuit</translation>
    </message>
    <message>
        <source>Реактивний опір конденсатора</source>
        <translation>Capacitor reactance</translation>
    </message>
    <message>
        <source>Повний опір електричного кола</source>
        <translation>Impedance of the circuit</translation>
    </message>
    <message>
        <source>Коефіцієнт потужності електричного кола</source>
        <translation>Power factor of the circuit</translation>
    </message>
    <message>
        <source>Кут (фі)</source>
        <translation>Angle (fi)</translation>
    </message>
    <message>
        <source>Миттєві значення</source>
        <translation>Instantaneous values</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Кафедра загальної електротехніки</source>
        <translation>General Electrical Engineering Dept.</translation>
    </message>
    <message>
        <source>Модель лабораторної роботи РЕЗОНАНС НАПРУГ</source>
        <translation>Model of the laboratory work VOLTAGE RESONANCE</translation>
    </message>
    <message>
        <source>Розроблено: вересень 2026 р.</source>
        <translation>Developed: September 2026</translation>
    </message>
    <message>
        <source>Остання редакція: грудень 2026 р.</source>
        <translation>Last revised: December 2026</translation>
    </message>
    <message>
        <source>Колектив авторів</source>
        <translation>Authors</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Мова програми; зміниться, коли програму буде запущено знову</source>
        <translation>The program&apos;s language; it changes when the program is started again</translation>
    </message>
    <message>
        <source>Варіанти для групи студентів, картки, ключ відповідей і перевірка робіт</source>
        <translation>Variants for a group of students, cards, the answer key and the check of works</translation>
    </message>
    <message>
        <source>Набір викладача</source>
        <translation>Instructor&apos;s kit</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Векторна діаграма</source>
        <translation>Phasor diagram</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Частотні характеристики</source>
        <translation>Frequency response</translation>
    </message>
    <message>
        <source>Діапазон частот:</source>
        <translation>Frequency range:</translation>
    </message>
    <message>
        <source>f початкова:</source>
        <translation>f start:</translation>
    </message>
    <message>
        <source>Початкова частота, Гц</source>
        <translation>Start frequency, Hz</translation>
    </message>
    <message>
        <source>f початкова, Гц</source>
        <translation>f start, Hz</translation>
    </message>
    <message>
        <source>Гц</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>f кінцева:</source>
        <translation>f end:</translation>
    </message>
    <message>
        <source>Кінцева частота, Гц</source>
        <translation>End frequency, Hz</translation>
    </message>
    <message>
        <source>f кінцева, Гц</source>
        <translation>f end, Hz</translation>
    </message>
    <message>
        <source>Точок:</source>
        <translation>Points:</translation>
    </message>
    <message>
        <source>Кількість точок кривих, від 2 до 100000</source>
        <translation>Number of points of the curves, from 2 to 100000</translation>
    </message>
    <message>
        <source>Кількість точок, від 2 до 100000</source>
        <translation>Number of points, 2 to 100000</translation>
    </message>
    <message>
        <source>Вісь частот:</source>
        <translation>Frequency axis:</translation>
    </message>
    <message>
        <source>Лінійна</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Лінійна вісь частот</source>
        <translation>Linear frequency axis</translation>
    </message>
    <message>
        <source>Логарифмічна</source>
        <translation>Logarithmic</translation>
    </message>
    <message>
        <source>Логарифмічна вісь частот</source>
        <translation>Logarithmic frequency axis</translation>
    </message>
    <message>
        <source>Резонанс:</source>
        <translation>Resonance:</translation>
    </message>
    <message>
        <source>Резонанс</source>
        <translation>Resonance</translation>
    </message>
    <message>
        <source>Струм I</source>
        <translation>Current I</translation>
    </message>
    <message>
        <source>Напруги Uк, Uс</source>
        <translation>Voltages Ucoil, UC</translation>
    </message>
    <message>
        <source>cos φ</source>
        <translation>cos φ</translation>
    </message>
    <message>
        <source>Кут φ</source>
        <translation>Phase angle φ</translation>
    </message>
    <message>
        <source>Опори Xк, Xс, Z</source>
        <translation>Reactances Xcoil, XC, Z</translation>
    </message>
    <message>
        <source>Значення кривих під курсором</source>
        <translation>Curve values at the cursor</translation>
    </message>
    <message>
        <source>Графіки:</source>
        <translation>Charts:</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>Миттєві значення</source>
        <translation>Instantaneous values</translation>
    </message>
    <message>
        <source>Напруги і струм</source>
        <translation>Voltages and current</translation>
    </message>
    <message>
        <source>Потужність</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Енергія</source>
        <translation>Energy</translation>
    </message>
    <message>
        <source>Пуск</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Пуск або пауза (Пробіл)</source>
        <translation>Play or pause (Space)</translation>
    </message>
    <message>
        <source>◀ Крок</source>
        <translation>◀ Step</translation>
    </message>
    <message>
        <source>Крок назад (стрілка ←)</source>
        <translation>Step back (← arrow)</translation>
    </message>
    <message>
        <source>Крок назад</source>
        <translation>Step back</translation>
    </message>
    <message>
        <source>Крок ▶</source>
        <translation>Step ▶</translation>
    </message>
    <message>
        <source>Крок уперед (стрілка →)</source>
        <translation>Step forward (→ arrow)</translation>
    </message>
    <message>
        <source>Крок уперед</source>
        <translation>Step forward</translation>
    </message>
    <message>
        <source>t = 0</source>
        <translation>t = 0</translation>
    </message>
    <message>
        <source>На початок (Home)</source>
        <translation>To the start (Home)</translation>
    </message>
    <message>
        <source>На початок, t = 0</source>
        <translation>To the start, t = 0</translation>
    </message>
    <message>
        <source>Сповільнення:</source>
        <translation>Slow motion:</translation>
    </message>
    <message>
        <source>У скільки разів час на екрані повільніший за час кола</source>
        <translation>How many times slower time runs on the screen than in the circuit</translation>
    </message>
    <message>
        <source>Сповільнення</source>
        <translation>Slow motion</translation>
    </message>
    <message>
        <source>Миттєві значення під курсором</source>
        <translation>Instantaneous values at the cursor</translation>
    </message>
    <message>
        <source>Що показують графіки</source>
        <translation>What the charts show</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Ємність конденсатора - С (мкФ)</source>
        <translation>Capacitor capacitance - C (µF)</translation>
    </message>
    <message>
        <source>Мета роботи</source>
        <translation>Aim of the work</translation>
    </message>
    <message>
        <source>Випробування котушки</source>
        <translation>Coil test</translation>
    </message>
    <message>
        <source>параметри котушки не обчислено (сторінка «Випробування котушки», кнопка OK).</source>
        <translation>the coil parameters have not been calculated (page “Coil test”, button OK).</translation>
    </message>
    <message>
        <source>Показання приладів</source>
        <translation>Instrument readings</translation>
    </message>
    <message>
        <source>Дослід</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Uк</source>
        <translation>Ucoil</translation>
    </message>
    <message>
        <source>Iк</source>
        <translation>Icoil</translation>
    </message>
    <message>
        <source>Змінний струм</source>
        <translation>AC</translation>
    </message>
    <message>
        <source>В</source>
        <translation>V</translation>
    </message>
    <message>
        <source>А</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Гц</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Постійний струм</source>
        <translation>DC</translation>
    </message>
    <message>
        <source>Параметри котушки</source>
        <translation>Coil parameters</translation>
    </message>
    <message>
        <source>Дослідження електричного кола</source>
        <translation>Circuit investigation</translation>
    </message>
    <message>
        <source>параметри кола не обчислено (сторінка «Дослідження резонансу напруг», кнопка OK).</source>
        <translation>the circuit parameters have not been calculated (page “Voltage resonance investigation”, button OK).</translation>
    </message>
    <message>
        <source>Вхідні параметри: Uвх = %1 В, C = %2 мкФ.</source>
        <translation>Input parameters: Uin = %1 V, C = %2 µF.</translation>
    </message>
    <message>
        <source>Параметри електричного кола</source>
        <translation>Circuit parameters</translation>
    </message>
    <message>
        <source>Резонансні криві</source>
        <translation>Resonance curves</translation>
    </message>
    <message>
        <source>%1: %2, С від %3 до %4 мкФ.</source>
        <translation>%1: %2, C from %3 to %4 µF.</translation>
    </message>
    <message>
        <source>Залишені для порівняння криві %1: %2.</source>
        <translation>Curves kept for comparison %1: %2.</translation>
    </message>
    <message>
        <source>жодного графіка не побудовано (сторінка «Настройка»).</source>
        <translation>no graph has been plotted (page “Settings”).</translation>
    </message>
    <message>
        <source>Векторна діаграма</source>
        <translation>Phasor diagram</translation>
    </message>
    <message>
        <source>Векторна діаграма кола</source>
        <translation>Phasor diagram of the circuit</translation>
    </message>
    <message>
        <source>Частотні характеристики</source>
        <translation>Frequency response</translation>
    </message>
    <message>
        <source>частотні характеристики не побудовано (сторінка «Дослідження резонансу напруг», кнопки OK і «Частотні характеристики»).</source>
        <translation>the frequency response has not been plotted (page “Voltage resonance investigation”, buttons OK and “Frequency response”).</translation>
    </message>
    <message>
        <source>Розрахункові формули</source>
        <translation>Calculation formulas</translation>
    </message>
    <message>
        <source>Точки графіка «%1»</source>
        <translation>Points of the graph “%1”</translation>
    </message>
    <message>
        <source>Не вдалося відкрити роботу «%1»: %2</source>
        <translation>Could not open the work “%1”: %2</translation>
    </message>
    <message>
        <source>Робота</source>
        <translation>Work</translation>
    </message>
    <message>
        <source>Зберегти роботу</source>
        <translation>Save work</translation>
    </message>
    <message>
        <source>Відкрити роботу</source>
        <translation>Open work</translation>
    </message>
    <message>
        <source>Увага: ці результати розраховано для інших параметрів котушки, ніж у розділі 1.</source>
        <translation>Warning: these results were calculated for other coil parameters than those in section 1.</translation>
    </message>
    <message>
        <source>Миттєві значення</source>
        <translation>Instantaneous values</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Векторна діаграма</source>
        <translation>Phasor diagram</translation>
    </message>
    <message>
        <source>Векторна діаграма — C=%1 мкФ, U=%2 В, f=%3 Гц</source>
        <translation>Phasor diagram — C=%1 µF, U=%2 V, f=%3 Hz</translation>
    </message>
    <message>
        <source>%1, кут %2</source>
        <extracomment>A vector for a screen reader: its value, then its angle to the current.</extracomment>
        <translation>%1, angle %2</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Частотні характеристики</source>
        <translation>Frequency response</translation>
    </message>
    <message>
        <source>Частотні характеристики — U=%1 В, C=%2 мкФ, Rк=%3 Ом, Xк=%4 Ом при f=%5 Гц</source>
        <translation>Frequency response — U=%1 V, C=%2 µF, Rcoil=%3 Ω, Xcoil=%4 Ω at f=%5 Hz</translation>
    </message>
    <message>
        <source>Наведіть мишу на графік або виберіть графік і натискайте стрілки ← →.</source>
        <translation>Point at a chart with the mouse, or select a chart and press the arrow keys ← →.</translation>
    </message>
    <message>
        <source>Побудовано для f від %1 до %2 Гц, точок: %3, вісь %4.</source>
        <translation>Plotted for f from %1 to %2 Hz, points: %3, %4 axis.</translation>
    </message>
    <message>
        <source>логарифмічна</source>
        <translation>logarithmic</translation>
    </message>
    <message>
        <source>лінійна</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>Графіки не побудовано.</source>
        <translation>The charts are not plotted.</translation>
    </message>
    <message>
        <source>Не прийнято: %1</source>
        <translation>Not accepted: %1</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Звіт про лабораторну роботу</source>
        <translation>Laboratory work report</translation>
    </message>
    <message>
        <source>Студент</source>
        <translation>Student</translation>
    </message>
    <message>
        <source>Прізвище та ім&apos;я</source>
        <translation>Surname and first name</translation>
    </message>
    <message>
        <source>Група</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Дата:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Викладач (не обов&apos;язково)</source>
        <translation>Instructor (optional)</translation>
    </message>
    <message>
        <source>Відповіді на контрольні запитання</source>
        <translation>Answers to the review questions</translation>
    </message>
    <message>
        <source>Висновок</source>
        <translation>Conclusion</translation>
    </message>
    <message>
        <source>Розділи звіту</source>
        <translation>Report sections</translation>
    </message>
    <message>
        <source>Зберегти ODT…</source>
        <translation>Save ODT…</translation>
    </message>
    <message>
        <source>Зберегти PDF…</source>
        <translation>Save PDF…</translation>
    </message>
    <message>
        <source>Друкувати…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Звіт</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Зберегти звіт</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>Документ ODT (*.odt)</source>
        <translation>ODT document (*.odt)</translation>
    </message>
    <message>
        <source>Документ PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Продовжити</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ці розділи звіту розраховано для інших параметрів котушки, ніж у розділі 1:
%1

Щоб звіт відповідав котушці, натисніть OK на сторінці «Дослідження резонансу напруг» (резонансні криві побудуйте знову).

Продовжити з цими результатами?</source>
        <translation>These sections of the report were calculated for other coil parameters than those in section 1:
%1

To make the report match the coil, press OK on the page “Voltage resonance investigation” (and plot the resonance curves again).

Continue with these results?</translation>
    </message>
    <message>
        <source>Варіант</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>Номер варіанта з картки, яку дав викладач</source>
        <translation>The number of the variant on the card the instructor gave you</translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Пуск</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Миттєві значення</source>
        <translation>Instantaneous values</translation>
    </message>
    <message>
        <source>Миттєві значення — C=%1 мкФ, U=%2 В, f=%3 Гц</source>
        <translation>Instantaneous values — C=%1 µF, U=%2 V, f=%3 Hz</translation>
    </message>
    <message>
        <source>Не показано: %1</source>
        <translation>Not shown: %1</translation>
    </message>
</context>
<context>
    <name>TForm7</name>
    <message>
        <source>Роботи студентів</source>
        <translation>Students&apos; works</translation>
    </message>
    <message>
        <source>Роботи Tolvik (*.tolvik)</source>
        <translation>Tolvik works (*.tolvik)</translation>
    </message>
    <message>
        <source>Не вдалося відкрити «%1»: %2</source>
        <translation>Could not open “%1”: %2</translation>
    </message>
    <message>
        <source>Файл «%1» завеликий: понад %2 МіБ</source>
        <translation>The file “%1” is too large: over %2 MiB</translation>
    </message>
    <message>
        <source>Не вдалося прочитати «%1»: %2</source>
        <translation>Could not read “%1”: %2</translation>
    </message>
    <message>
        <source>Набір викладача</source>
        <translation>Instructor&apos;s kit</translation>
    </message>
    <message>
        <source>Група й варіанти</source>
        <translation>Group and variants</translation>
    </message>
    <message>
        <source>Перевірка робіт</source>
        <translation>Check of works</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Група</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Назва групи</source>
        <translation>Group&apos;s name</translation>
    </message>
    <message>
        <source>&amp;Назва групи:</source>
        <translation>Group&apos;s &amp;name:</translation>
    </message>
    <message>
        <source>&amp;Студенти, по одному в рядку:</source>
        <translation>&amp;Students, one a line:</translation>
    </message>
    <message>
        <source>Студенти</source>
        <translation>Students</translation>
    </message>
    <message>
        <source>Прізвище та ім&apos;я кожного студента в окремому рядку; можна вставити зі списку</source>
        <translation>Each student&apos;s full name on a line of its own; a list can be pasted</translation>
    </message>
    <message>
        <source>Відкрити список…</source>
        <translation>Open a list…</translation>
    </message>
    <message>
        <source>Прочитати студентів із файлу CSV: стовпець «ПІБ» або «Name», інакше перший</source>
        <translation>Read the students from a CSV file: the column “ПІБ” or “Name”, otherwise the first</translation>
    </message>
    <message>
        <source>Межі показів</source>
        <translation>Ranges of the readings</translation>
    </message>
    <message>
        <source>від</source>
        <translation>from</translation>
    </message>
    <message>
        <source>до</source>
        <translation>to</translation>
    </message>
    <message>
        <source>%1, від, %2</source>
        <translation>%1, from, %2</translation>
    </message>
    <message>
        <source>%1, до, %2</source>
        <translation>%1, to, %2</translation>
    </message>
    <message>
        <source>Значущих цифр приладів</source>
        <translation>Meters&apos; significant digits</translation>
    </message>
    <message>
        <source>Скільки значущих цифр показують прилади: від %1 до %2</source>
        <translation>How many significant digits the meters show: %1 to %2</translation>
    </message>
    <message>
        <source>Значущих цифр приладів:</source>
        <translation>Meters&apos; significant digits:</translation>
    </message>
    <message>
        <source>Зерно</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>Ті самі студенти, межі й зерно завжди дають ті самі варіанти</source>
        <translation>The same students, ranges and seed always give the same variants</translation>
    </message>
    <message>
        <source>Нове зерно</source>
        <translation>New seed</translation>
    </message>
    <message>
        <source>Згенерувати варіанти</source>
        <translation>Make the variants</translation>
    </message>
    <message>
        <source>Варіанти студентів</source>
        <translation>Students&apos; variants</translation>
    </message>
    <message>
        <source>Файл групи</source>
        <translation>Group file</translation>
    </message>
    <message>
        <source>Відкрити групу…</source>
        <translation>Open a group…</translation>
    </message>
    <message>
        <source>Зберегти групу…</source>
        <translation>Save the group…</translation>
    </message>
    <message>
        <source>Картки варіантів</source>
        <translation>Variant cards</translation>
    </message>
    <message>
        <source>PDF…</source>
        <translation>PDF…</translation>
    </message>
    <message>
        <source>Зберегти картки як PDF</source>
        <translation>Save the cards as PDF</translation>
    </message>
    <message>
        <source>ODT…</source>
        <translation>ODT…</translation>
    </message>
    <message>
        <source>Зберегти картки як ODT</source>
        <translation>Save the cards as ODT</translation>
    </message>
    <message>
        <source>Друкувати…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Друкувати картки</source>
        <translation>Print the cards</translation>
    </message>
    <message>
        <source>Список CSV…</source>
        <translation>List as CSV…</translation>
    </message>
    <message>
        <source>Зберегти список варіантів як CSV для системи курсу</source>
        <translation>Save the list of variants as CSV for the course&apos;s LMS</translation>
    </message>
    <message>
        <source>Ключ відповідей</source>
        <translation>Answer key</translation>
    </message>
    <message>
        <source>Зберегти ключ відповідей як PDF</source>
        <translation>Save the answer key as PDF</translation>
    </message>
    <message>
        <source>Зберегти ключ відповідей як ODT</source>
        <translation>Save the answer key as ODT</translation>
    </message>
    <message>
        <source>CSV…</source>
        <translation>CSV…</translation>
    </message>
    <message>
        <source>Зберегти ключ відповідей як CSV</source>
        <translation>Save the answer key as CSV</translation>
    </message>
    <message>
        <source>Перевірити роботи…</source>
        <translation>Check works…</translation>
    </message>
    <message>
        <source>Вибрати файли робіт студентів (*.tolvik) і перевірити їх за ключем</source>
        <translation>Choose the students&apos; work files (*.tolvik) and check them against the key</translation>
    </message>
    <message>
        <source>Перевірити теку…</source>
        <translation>Check a folder…</translation>
    </message>
    <message>
        <source>Перевірити всі роботи (*.tolvik) у вибраній теці</source>
        <translation>Check every work (*.tolvik) in the folder chosen</translation>
    </message>
    <message>
        <source>Допуск, %:</source>
        <translation>Tolerance, %:</translation>
    </message>
    <message>
        <source>Без допуску результат правильний, коли збігається з ключем до цифри; з допуском — коли відрізняється від ключа не більше ніж на стільки відсотків</source>
        <translation>Without a tolerance a result is correct when it matches the key digit for digit; with one, when it differs from the key by no more than that many per cent</translation>
    </message>
    <message>
        <source>Допуск, %</source>
        <translation>Tolerance, %</translation>
    </message>
    <message>
        <source>Зберегти CSV…</source>
        <translation>Save CSV…</translation>
    </message>
    <message>
        <source>Зберегти таблицю як CSV (числа з крапкою)</source>
        <translation>Save the table as CSV (numbers with a point)</translation>
    </message>
    <message>
        <source>Зберегти CSV для LibreOffice…</source>
        <translation>Save CSV for LibreOffice…</translation>
    </message>
    <message>
        <source>Зберегти таблицю як CSV з десятковим знаком цього комп&apos;ютера</source>
        <translation>Save the table as CSV with this computer&apos;s decimal sign</translation>
    </message>
    <message>
        <source>Зберегти PDF…</source>
        <translation>Save PDF…</translation>
    </message>
    <message>
        <source>Зберегти таблицю як PDF</source>
        <translation>Save the table as PDF</translation>
    </message>
    <message>
        <source>Друкувати таблицю</source>
        <translation>Print the table</translation>
    </message>
    <message>
        <source>«%1»: «%2» — не число</source>
        <translation>“%1”: “%2” is not a number</translation>
    </message>
    <message>
        <source>Значущих цифр приладів має бути від %1 до %2, а не «%3»</source>
        <translation>The meters&apos; significant digits must be %1 to %2, not “%3”</translation>
    </message>
    <message>
        <source>Зерно має бути цілим числом від 0 до 18446744073709551615, а не «%1»</source>
        <translation>The seed must be a whole number from 0 to 18446744073709551615, not “%1”</translation>
    </message>
    <message>
        <source>Не вдалося відкрити групу «%1»: %2</source>
        <translation>Could not open the group “%1”: %2</translation>
    </message>
    <message>
        <source>Відкрити список студентів</source>
        <translation>Open a list of students</translation>
    </message>
    <message>
        <source>Таблиця CSV (*.csv *.txt)</source>
        <translation>CSV table (*.csv *.txt)</translation>
    </message>
    <message>
        <source>Усі файли (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Не вдалося прочитати список «%1»: %2</source>
        <translation>Could not read the list “%1”: %2</translation>
    </message>
    <message>
        <source>Відкрити групу</source>
        <translation>Open a group</translation>
    </message>
    <message>
        <source>Група Tolvik (*.tolvik-group)</source>
        <translation>Tolvik group (*.tolvik-group)</translation>
    </message>
    <message>
        <source>Зберегти групу</source>
        <translation>Save the group</translation>
    </message>
    <message>
        <source>група</source>
        <translation>group</translation>
    </message>
    <message>
        <source>Зберегти картки</source>
        <translation>Save the cards</translation>
    </message>
    <message>
        <source>картки</source>
        <translation>cards</translation>
    </message>
    <message>
        <source>Документ PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Документ ODT (*.odt)</source>
        <translation>ODT document (*.odt)</translation>
    </message>
    <message>
        <source>Зберегти список</source>
        <translation>Save the list</translation>
    </message>
    <message>
        <source>варіанти</source>
        <translation>variants</translation>
    </message>
    <message>
        <source>Таблиця CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Зберегти ключ</source>
        <translation>Save the key</translation>
    </message>
    <message>
        <source>ключ</source>
        <translation>key</translation>
    </message>
    <message>
        <source>Допуск має бути числом, більшим від 0 і не більшим за 100 %, а не «%1»</source>
        <translation>The tolerance must be a number above 0 and at most 100 %, not “%1”</translation>
    </message>
    <message>
        <source>Зберегти перевірку</source>
        <translation>Save the check</translation>
    </message>
    <message>
        <source>перевірка</source>
        <translation>check</translation>
    </message>
</context>
<context>
    <name>accessibility</name>
    <message>
        <source>Більше</source>
        <extracomment>The up arrow of a spin box: raises the value.</extracomment>
        <translation>Increase</translation>
    </message>
    <message>
        <source>Менше</source>
        <extracomment>The down arrow of a spin box: lowers the value.</extracomment>
        <translation>Decrease</translation>
    </message>
    <message>
        <source>Вкладки сторінок</source>
        <translation>Page tabs</translation>
    </message>
    <message>
        <source>%1: від %2 до %3.</source>
        <translation>%1: from %2 to %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n точок</source>
        <extracomment>A count of a curve&apos;s points, in the plural forms of the count.</extracomment>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message>
        <source>Крива %1</source>
        <translation>Curve %1</translation>
    </message>
    <message>
        <source>, остання: C = %1, %2 = %3</source>
        <translation>, last point: C = %1, %2 = %3</translation>
    </message>
    <message>
        <source>Два вхідні затискачі ліворуч, між ними вольтметр V; у верхньому проводі амперметр A; праворуч котушка Zк: активний опір Rк над індуктивним опором Xк, увімкнені послідовно між верхнім і нижнім проводом.</source>
        <translation>Two input terminals on the left with voltmeter V between them; ammeter A in the upper wire; on the right the coil Zcoil: resistance Rcoil above inductive reactance Xcoil, connected in series between the upper and the lower wire.</translation>
    </message>
    <message>
        <source>Вхідна напруга Uвх на двох затискачах ліворуч, між ними вольтметр V1; у верхньому проводі амперметр A і змінний конденсатор C, до конденсатора приєднано вольтметр V2; далі котушка Zк: активний опір Rк над індуктивним опором Xк, до котушки приєднано вольтметр V3.</source>
        <translation>Input voltage Uin at the two terminals on the left with voltmeter V1 between them; in the upper wire ammeter A and variable capacitor C, with voltmeter V2 across the capacitor; then the coil Zcoil: resistance Rcoil above inductive reactance Xcoil, with voltmeter V3 across the coil.</translation>
    </message>
    <message>
        <source>Синій щит із золотою облямівкою; на ньому світлий круг із червоною синусоїдою і блискавкою, під кругом витки котушки, у верхніх кутах знаки плюс і мінус.</source>
        <translation>Blue shield with a gold border; on it a light circle with a red sine wave and a lightning bolt, the turns of a coil below the circle, plus and minus signs in the upper corners.</translation>
    </message>
    <message>
        <source>Сторінки лабораторної роботи</source>
        <translation>Lab work pages</translation>
    </message>
    <message>
        <source>Заклад, факультет і кафедра</source>
        <translation>Institution, faculty and department</translation>
    </message>
    <message>
        <source>Назва лабораторної роботи</source>
        <translation>Lab work title</translation>
    </message>
    <message>
        <source>Мета роботи</source>
        <translation>Aim of the work</translation>
    </message>
    <message>
        <source>Адреса лабораторії</source>
        <translation>Laboratory address</translation>
    </message>
    <message>
        <source>Емблема кафедри</source>
        <translation>Department emblem</translation>
    </message>
    <message>
        <source>Поточні дата і час</source>
        <translation>Current date and time</translation>
    </message>
    <message>
        <source>Вказівка до випробування котушки</source>
        <translation>Coil test instructions</translation>
    </message>
    <message>
        <source>Схема випробування котушки</source>
        <translation>Coil test circuit diagram</translation>
    </message>
    <message>
        <source>Напруга на котушці, змінний струм, В</source>
        <translation>Coil voltage, AC, V</translation>
    </message>
    <message>
        <source>Струм котушки, змінний струм, А</source>
        <translation>Coil current, AC, A</translation>
    </message>
    <message>
        <source>Частота змінного струму, Гц</source>
        <translation>AC frequency, Hz</translation>
    </message>
    <message>
        <source>Напруга на котушці, постійний струм, В</source>
        <translation>Coil voltage, DC, V</translation>
    </message>
    <message>
        <source>Струм котушки, постійний струм, А</source>
        <translation>Coil current, DC, A</translation>
    </message>
    <message>
        <source>OK: обчислити параметри котушки</source>
        <translation>OK: calculate the coil parameters</translation>
    </message>
    <message>
        <source>Вказівка до дослідження резонансу</source>
        <translation>Resonance investigation instructions</translation>
    </message>
    <message>
        <source>Схема лабораторної установки</source>
        <translation>Laboratory setup circuit diagram</translation>
    </message>
    <message>
        <source>Вхідна напруга, В</source>
        <translation>Input voltage, V</translation>
    </message>
    <message>
        <source>Ємність конденсатора, мкФ</source>
        <translation>Capacitance, µF</translation>
    </message>
    <message>
        <source>OK: обчислити параметри кола</source>
        <translation>OK: calculate the circuit parameters</translation>
    </message>
    <message>
        <source>Контрольні запитання</source>
        <translation>Review questions</translation>
    </message>
    <message>
        <source>Початкова ємність конденсатора, мкФ</source>
        <translation>Start capacitance, µF</translation>
    </message>
    <message>
        <source>Кінцева ємність конденсатора, мкФ</source>
        <translation>End capacitance, µF</translation>
    </message>
    <message>
        <source>Крок зміни ємності, мкФ</source>
        <translation>Capacitance step, µF</translation>
    </message>
    <message>
        <source>Вибір графіків</source>
        <translation>Graph selection</translation>
    </message>
    <message>
        <source>Зберегти графіки</source>
        <translation>Save graphs</translation>
    </message>
    <message>
        <source>Графік 1: параметри</source>
        <translation>Graph 1: parameters</translation>
    </message>
    <message>
        <source>Графік 2: параметри</source>
        <translation>Graph 2: parameters</translation>
    </message>
    <message>
        <source>Графік 3: параметри</source>
        <translation>Graph 3: parameters</translation>
    </message>
    <message>
        <source>Графік 4: параметри</source>
        <translation>Graph 4: parameters</translation>
    </message>
    <message>
        <source>Графік 1: вигляд</source>
        <translation>Graph 1: appearance</translation>
    </message>
    <message>
        <source>Графік 1: фон</source>
        <translation>Graph 1: background</translation>
    </message>
    <message>
        <source>Графік 1: режим</source>
        <translation>Graph 1: mode</translation>
    </message>
    <message>
        <source>Графік 2: вигляд</source>
        <translation>Graph 2: appearance</translation>
    </message>
    <message>
        <source>Графік 2: фон</source>
        <translation>Graph 2: background</translation>
    </message>
    <message>
        <source>Графік 2: режим</source>
        <translation>Graph 2: mode</translation>
    </message>
    <message>
        <source>Графік 3: вигляд</source>
        <translation>Graph 3: appearance</translation>
    </message>
    <message>
        <source>Графік 3: фон</source>
        <translation>Graph 3: background</translation>
    </message>
    <message>
        <source>Графік 3: режим</source>
        <translation>Graph 3: mode</translation>
    </message>
    <message>
        <source>Графік 4: вигляд</source>
        <translation>Graph 4: appearance</translation>
    </message>
    <message>
        <source>Графік 4: фон</source>
        <translation>Graph 4: background</translation>
    </message>
    <message>
        <source>Графік 4: режим</source>
        <translation>Graph 4: mode</translation>
    </message>
    <message>
        <source>Графік 1: побудувати</source>
        <translation>Graph 1: plot</translation>
    </message>
    <message>
        <source>Графік 2: побудувати</source>
        <translation>Graph 2: plot</translation>
    </message>
    <message>
        <source>Графік 3: побудувати</source>
        <translation>Graph 3: plot</translation>
    </message>
    <message>
        <source>Графік 4: побудувати</source>
        <translation>Graph 4: plot</translation>
    </message>
    <message>
        <source>Графік 1: копіювати</source>
        <translation>Graph 1: copy</translation>
    </message>
    <message>
        <source>Графік 2: копіювати</source>
        <translation>Graph 2: copy</translation>
    </message>
    <message>
        <source>Графік 3: копіювати</source>
        <translation>Graph 3: copy</translation>
    </message>
    <message>
        <source>Графік 4: копіювати</source>
        <translation>Graph 4: copy</translation>
    </message>
    <message>
        <source>Графік 1: сторінка графіка</source>
        <translation>Graph 1: graph page</translation>
    </message>
    <message>
        <source>Графік 2: сторінка графіка</source>
        <translation>Graph 2: graph page</translation>
    </message>
    <message>
        <source>Графік 3: сторінка графіка</source>
        <translation>Graph 3: graph page</translation>
    </message>
    <message>
        <source>Графік 4: сторінка графіка</source>
        <translation>Graph 4: graph page</translation>
    </message>
    <message>
        <source>Колір кривої I: червоний</source>
        <translation>Colour of curve I: red</translation>
    </message>
    <message>
        <source>Колір кривої Uк: синій</source>
        <translation>Colour of curve Ucoil: blue</translation>
    </message>
    <message>
        <source>Колір кривої Uс: зелений</source>
        <translation>Colour of curve UC: green</translation>
    </message>
    <message>
        <source>Колір кривої cos(ф): фіолетовий</source>
        <translation>Colour of curve cos(φ): purple</translation>
    </message>
    <message>
        <source>Колір кривої кут(ф): бірюзовий</source>
        <translation>Colour of curve angle(φ): turquoise</translation>
    </message>
    <message>
        <source>А</source>
        <translation>A</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>В</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Uк</source>
        <translation>Ucoil</translation>
    </message>
    <message>
        <source>Uс</source>
        <translation>UC</translation>
    </message>
    <message>
        <source>cos(ф)</source>
        <translation>cos(φ)</translation>
    </message>
    <message>
        <source>кут(ф)</source>
        <translation>angle(φ)</translation>
    </message>
    <message>
        <source>мкФ</source>
        <translation>µF</translation>
    </message>
</context>
<context>
    <name>bench_data</name>
    <message>
        <source>Для підбору котушки потрібно щонайменше 3 виміряні точки струму.</source>
        <translation>Fitting the coil needs at least 3 measured points of the current.</translation>
    </message>
    <message>
        <source>Жодна котушка не пояснює ці точки: підбір не зійшовся або дав Rк ≤ 0 чи Lк ≤ 0. Перевірте покази й одиниці.</source>
        <translation>No coil explains these points: the fit did not converge or gave Rк ≤ 0 or Lк ≤ 0. Check the readings and their units.</translation>
    </message>
    <message>
        <source>Щоб порівняти точки з теорією, спершу розрахуйте коло: потрібні U, f і параметри котушки.</source>
        <translation>To compare the points with the theory, calculate the circuit first: U, f and the coil&apos;s parameters are needed.</translation>
    </message>
    <message>
        <source>С, мкФ</source>
        <translation>C, µF</translation>
    </message>
    <message>
        <source>f, Гц</source>
        <translation>f, Hz</translation>
    </message>
    <message>
        <source>I, А</source>
        <translation>I, A</translation>
    </message>
    <message>
        <source>Uк, В</source>
        <translation>Uк, V</translation>
    </message>
    <message>
        <source>Uс, В</source>
        <translation>Uс, V</translation>
    </message>
    <message>
        <source>P, Вт</source>
        <translation>P, W</translation>
    </message>
    <message>
        <source>cos φ</source>
        <translation>cos φ</translation>
    </message>
    <message>
        <source>φ, °</source>
        <translation>φ, °</translation>
    </message>
    <message>
        <source>Файл порожній: у ньому немає жодного рядка з даними.</source>
        <translation>The file is empty: it holds no row of data.</translation>
    </message>
    <message>
        <source>Рядок %1: це не текстовий файл CSV (трапився двійковий знак або текст не в кодуванні UTF-8).</source>
        <translation>Line %1: this is not a CSV text file (a binary character, or text not in UTF-8).</translation>
    </message>
    <message>
        <source>Файл більший за 10 МБ: таблицю вимірювань такого розміру програма не читає.</source>
        <translation>The file is larger than 10 MB: the program does not read a table of readings that large.</translation>
    </message>
    <message>
        <source>Рядок %1: у файлі більше 100000 рядків даних, стільки програма не читає.</source>
        <translation>Line %1: the file has more than 100000 rows of data, more than the program reads.</translation>
    </message>
    <message>
        <source>Рядок %1: у заголовку немає жодного відомого стовпця (С, f, I, Uк, Uс, P, cos φ, φ).</source>
        <translation>Line %1: the header names no known column (C, f, I, Uк, Uс, P, cos φ, φ).</translation>
    </message>
    <message>
        <source>Рядок %1: у заголовку немає стовпця ємності С або частоти f, тож показам нема до чого стати на графіку.</source>
        <translation>Line %1: the header has no column of the capacitance C or the frequency f, so the readings have no place on a chart.</translation>
    </message>
    <message>
        <source>Рядок %1, стовпець %2: «%3» не є числом.</source>
        <translation>Line %1, column %2: “%3” is not a number.</translation>
    </message>
    <message>
        <source>Рядок %1, стовпець %2: «%3» не є скінченним числом.</source>
        <translation>Line %1, column %2: “%3” is not a finite number.</translation>
    </message>
    <message>
        <source>Рядок %1, стовпець %2: «%3» має бути більшим за 0.</source>
        <translation>Line %1, column %2: “%3” must be greater than 0.</translation>
    </message>
    <message>
        <source>Рядок %1: немає ні ємності С, ні частоти f, тож покази нікуди поставити.</source>
        <translation>Line %1: there is neither a capacitance C nor a frequency f, so the readings have no place.</translation>
    </message>
    <message>
        <source>Рядок %1, стовпець %2: це значення вже є в рядку %3, а покази інші; залишено обидва рядки.</source>
        <translation>Line %1, column %2: this value is already in line %3 with other readings; both lines are kept.</translation>
    </message>
    <message>
        <source>Стовпець %2 не розпізнано, його пропущено.</source>
        <translation>Column %2 is not recognised and is left out.</translation>
    </message>
    <message>
        <source>Стовпець %2 повторює величину попереднього стовпця, його пропущено.</source>
        <translation>Column %2 repeats the quantity of an earlier column and is left out.</translation>
    </message>
    <message>
        <source>Підібрано: Rк = %1 ± %2 Ом, Lк = %3 ± %4 Гн (95 %)</source>
        <translation>Fitted: Rк = %1 ± %2 Ω, Lк = %3 ± %4 H (95 %)</translation>
    </message>
    <message>
        <source>За випробуванням котушки: Rк = %1 Ом, Lк = %2 Гн</source>
        <translation>By the coil test: Rк = %1 Ω, Lк = %2 H</translation>
    </message>
    <message>
        <source>Резонансна ємність: за точками %1 мкФ, теоретична %2 мкФ</source>
        <translation>Resonant capacitance: from the points %1 µF, in theory %2 µF</translation>
    </message>
    <message>
        <source>Резонансна частота: за точками %1 Гц, теоретична %2 Гц</source>
        <translation>Resonant frequency: from the points %1 Hz, in theory %2 Hz</translation>
    </message>
    <message>
        <source>Середньоквадратичне відхилення точок від теорії: %1 %</source>
        <translation>RMS deviation of the points from the theory: %1 %</translation>
    </message>
    <message>
        <source>Виміряно: %1</source>
        <translation>Measured: %1</translation>
    </message>
    <message>
        <source>Крива підібраної котушки</source>
        <translation>Curve of the fitted coil</translation>
    </message>
    <message>
        <source>…і ще %1.</source>
        <translation>…and %1 more.</translation>
    </message>
    <message>
        <source>Виміряні точки</source>
        <translation>Measured points</translation>
    </message>
    <message>
        <source>Покази стенда: введіть їх у таблицю, вставте з електронної таблиці (Ctrl+V) або відкрийте файл CSV. Рядки можна подавати в будь-якому порядку.</source>
        <translation>The bench&apos;s readings: type them into the table, paste them from a spreadsheet (Ctrl+V) or open a CSV file. The rows may come in any order.</translation>
    </message>
    <message>
        <source>Таблиця виміряних точок</source>
        <translation>Table of measured points</translation>
    </message>
    <message>
        <source>Показати криву підібраної котушки штриховою лінією</source>
        <translation>Show the curve of the fitted coil as a dashed line</translation>
    </message>
    <message>
        <source>Відкрити CSV…</source>
        <translation>Open CSV…</translation>
    </message>
    <message>
        <source>Додати рядок</source>
        <translation>Add a row</translation>
    </message>
    <message>
        <source>Видалити рядки</source>
        <translation>Delete rows</translation>
    </message>
    <message>
        <source>Показати на графіках</source>
        <translation>Show on the charts</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ці рядки буде пропущено. Залишити інші рядки?</source>
        <translation>These rows will be left out. Keep the other rows?</translation>
    </message>
    <message>
        <source>Файл «%1» не вдалося відкрити: %2</source>
        <translation>The file “%1” could not be opened: %2</translation>
    </message>
    <message>
        <source>Файл «%1» не вдалося прочитати до кінця: %2</source>
        <translation>The file “%1” could not be read to its end: %2</translation>
    </message>
    <message>
        <source>Відкрити CSV</source>
        <translation>Open CSV</translation>
    </message>
    <message>
        <source>Таблиці CSV (*.csv *.txt);;Усі файли (*)</source>
        <translation>CSV tables (*.csv *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Додати виміряні точки…</source>
        <translation>Add measured points…</translation>
    </message>
    <message>
        <source>Залежність I(C): %1</source>
        <translation>I(C): %1</translation>
    </message>
    <message>
        <source>Залежність I(f): %1</source>
        <translation>I(f): %1</translation>
    </message>
    <message>
        <source>Показання стенда</source>
        <translation>Bench readings</translation>
    </message>
    <message>
        <source> (%1 з %2 рядків)</source>
        <translation> (%1 of %2 rows)</translation>
    </message>
    <message>
        <source>%1, виміряні точки</source>
        <translation>%1, measured points</translation>
    </message>
</context>
<context>
    <name>calc</name>
    <message>
        <source>Zк=</source>
        <translation>Zcoil=</translation>
    </message>
    <message>
        <source> Ом</source>
        <translation> Ω</translation>
    </message>
    <message>
        <source>Rк=</source>
        <translation>Rcoil=</translation>
    </message>
    <message>
        <source>Xк=</source>
        <translation>Xcoil=</translation>
    </message>
    <message>
        <source>Lк=</source>
        <translation>Lcoil=</translation>
    </message>
    <message>
        <source> Гн</source>
        <translation> H</translation>
    </message>
    <message>
        <source>cos(fi)к=</source>
        <translation>cos(fi)coil=</translation>
    </message>
    <message>
        <source>Cр=</source>
        <translation>Cres=</translation>
    </message>
    <message>
        <source>мкФ</source>
        <translation>µF</translation>
    </message>
    <message>
        <source>I=</source>
        <translation>I=</translation>
    </message>
    <message>
        <source>А</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Uк=</source>
        <translation>Ucoil=</translation>
    </message>
    <message>
        <source>В</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Uс=</source>
        <translation>UC=</translation>
    </message>
    <message>
        <source>S=</source>
        <translation>S=</translation>
    </message>
    <message>
        <source>ВА</source>
        <translation>VA</translation>
    </message>
    <message>
        <source>P=</source>
        <translation>P=</translation>
    </message>
    <message>
        <source>Вт</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Qк=</source>
        <translation>Qcoil=</translation>
    </message>
    <message>
        <source>вар</source>
        <translation>var</translation>
    </message>
    <message>
        <source>Qс=</source>
        <translation>QC=</translation>
    </message>
    <message>
        <source>Q=</source>
        <translation>Q=</translation>
    </message>
    <message>
        <source>Xc=</source>
        <translation>XC=</translation>
    </message>
    <message>
        <source>Ом</source>
        <translation>Ω</translation>
    </message>
    <message>
        <source>Z=</source>
        <translation>Z=</translation>
    </message>
    <message>
        <source>cos(fi)=</source>
        <translation>cos(fi)=</translation>
    </message>
    <message>
        <source>кут(fi)=</source>
        <translation>angle(fi)=</translation>
    </message>
</context>
<context>
    <name>chart_menu</name>
    <message>
        <source>I, А</source>
        <translation>I, A</translation>
    </message>
    <message>
        <source>Uк, В</source>
        <translation>Ucoil, V</translation>
    </message>
    <message>
        <source>Uс, В</source>
        <translation>UC, V</translation>
    </message>
    <message>
        <source>cos φ</source>
        <translation>cos φ</translation>
    </message>
    <message>
        <source>φ, °</source>
        <translation>φ, °</translation>
    </message>
    <message>
        <source>Векторна діаграма</source>
        <translation>Phasor diagram</translation>
    </message>
    <message>
        <source>Частотні характеристики</source>
        <translation>Frequency response</translation>
    </message>
    <message>
        <source>Звіт…</source>
        <translation>Report…</translation>
    </message>
    <message>
        <source>Копіювати зображення</source>
        <translation>Copy image</translation>
    </message>
    <message>
        <source>Зберегти зображення…</source>
        <translation>Save image…</translation>
    </message>
    <message>
        <source>Зберегти дані…</source>
        <translation>Save data…</translation>
    </message>
    <message>
        <source>Друкувати…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Залишити криві для порівняння</source>
        <translation>Keep curves for comparison</translation>
    </message>
    <message>
        <source>Прибрати залишені криві</source>
        <translation>Remove kept curves</translation>
    </message>
    <message>
        <source>Миттєві значення…</source>
        <translation>Instantaneous values…</translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>«f початкова» має бути меншою за «f кінцева».</source>
        <translation>“f start” must be less than “f end”.</translation>
    </message>
    <message>
        <source>Частота має бути більшою за 0 Гц: при f = 0 опір конденсатора нескінченний.</source>
        <translation>The frequency must be greater than 0 Hz: at f = 0 the reactance of the capacitor is infinite.</translation>
    </message>
    <message>
        <source>Логарифмічна вісь частот не може починатися з 0 Гц: задайте «f початкова» більшою за 0.</source>
        <translation>A logarithmic frequency axis cannot start at 0 Hz: set “f start” greater than 0.</translation>
    </message>
    <message>
        <source>Кількість точок має бути цілим числом від 2 до 100000.</source>
        <translation>The number of points must be a whole number from 2 to 100000.</translation>
    </message>
    <message>
        <source>Реактивний опір котушки Xк дорівнює нулю, тому Lк = 0 і резонансу в колі немає: випробуйте котушку ще раз.</source>
        <translation>The reactance of the coil Xcoil is zero, so Lcoil = 0 and the circuit has no resonance: test the coil again.</translation>
    </message>
    <message>
        <source>Активний опір котушки Rк дорівнює нулю, тому добротність і струм при резонансі нескінченні: випробуйте котушку з напругою постійного струму, більшою за 0.</source>
        <translation>The resistance of the coil Rcoil is zero, so the quality factor and the current at resonance are infinite: test the coil with a DC voltage greater than 0.</translation>
    </message>
    <message>
        <source>Резонансну частоту цього кола не вдається обчислити: числа виходять за межі, з якими рахує програма.</source>
        <translation>The resonant frequency of this circuit cannot be calculated: the numbers go beyond the range the program computes with.</translation>
    </message>
    <message>
        <source>На найвищих частотах діапазону значення кривих виходять за межі чисел, з якими рахує програма: зменште «f кінцева».</source>
        <translation>At the highest frequencies of the range the values of the curves go beyond the numbers the program computes with: lower “f end”.</translation>
    </message>
    <message>
        <source>На найнижчих частотах діапазону значення кривих виходять за межі чисел, з якими рахує програма: збільште «f початкова».</source>
        <translation>At the lowest frequencies of the range the values of the curves go beyond the numbers the program computes with: raise “f start”.</translation>
    </message>
    <message>
        <source>Ємність C дорівнює нулю: розрахуйте коло на сторінці «Дослідження резонансу напруг» з C, більшою за 0.</source>
        <translation>The capacitance C is zero: calculate the circuit on the “Voltage resonance investigation” page with C greater than 0.</translation>
    </message>
    <message>
        <source>Напруга U дорівнює нулю: струму в колі немає, тому криві струму, напруг і cos φ нульові, а смуги пропускання немає.</source>
        <translation>The voltage U is zero: there is no current in the circuit, so the curves of the current, the voltages and cos φ are zero, and there is no bandwidth.</translation>
    </message>
    <message>
        <source>Частота f дорівнює нулю: змінного струму немає, випробуйте котушку при f &gt; 0.</source>
        <translation>The frequency f is zero: there is no alternating current; test the coil at f &gt; 0.</translation>
    </message>
    <message>
        <source>Ємність C дорівнює нулю: опір конденсатора нескінченний, струму в колі немає.</source>
        <translation>The capacitance C is zero: the capacitor&apos;s reactance is infinite and no current flows.</translation>
    </message>
    <message>
        <source>Ємність C така мала, що опір конденсатора Xс виходить за межі чисел, з якими рахує програма: задайте більшу C.</source>
        <translation>The capacitance C is so small that the capacitor&apos;s reactance XC lies beyond the numbers the program computes with: enter a larger C.</translation>
    </message>
    <message>
        <source>Напруга U дорівнює нулю: струму в колі немає, усі миттєві значення нульові.</source>
        <translation>The voltage U is zero: no current flows and every instantaneous value is zero.</translation>
    </message>
    <message>
        <source>Активний опір котушки Rк дорівнює нулю, тому кут φ не визначений: випробуйте котушку з напругою постійного струму, більшою за 0.</source>
        <translation>The coil&apos;s resistance Rcoil is zero, so the angle φ is undefined: test the coil with a DC voltage above 0.</translation>
    </message>
    <message>
        <source>Миттєві значення цього кола виходять за межі чисел, з якими рахує програма.</source>
        <translation>The instantaneous values of this circuit lie beyond the numbers the program computes with.</translation>
    </message>
</context>
<context>
    <name>curves</name>
    <message>
        <source>Графік залежності струму електричного кола від величини ємності конденсатора С</source>
        <translation>Circuit current versus the capacitance C of the capacitor</translation>
    </message>
    <message>
        <source>Струм - І (А)</source>
        <translation>Current - I (A)</translation>
    </message>
    <message>
        <source>Графік залежності напруг на елементах електричного кола від величини ємності конденсатора С</source>
        <translation>Voltages across the circuit elements versus the capacitance C of the capacitor</translation>
    </message>
    <message>
        <source>Напруги - Uк, Uс (B)</source>
        <translation>Voltages - Ucoil, UC (V)</translation>
    </message>
    <message>
        <source>Графік залежності коефіцієнта потужності електричного кола від величини ємності конденсатора С</source>
        <translation>Circuit power factor versus the capacitance C of the capacitor</translation>
    </message>
    <message>
        <source>Коефіцієнт потужності - cos ф</source>
        <translation>Power factor - cos φ</translation>
    </message>
    <message>
        <source>Графік залежності кута (ф) електричного кола від величини ємності конденсатора С</source>
        <translation>Circuit angle (φ) versus the capacitance C of the capacitor</translation>
    </message>
    <message>
        <source>Кут ф (кут зсуву між вектором напруги і вектором струму)</source>
        <translation>Angle φ (phase angle between the voltage phasor and the current phasor)</translation>
    </message>
</context>
<context>
    <name>frequency</name>
    <message>
        <source>Залежність струму електричного кола від частоти f</source>
        <translation>Circuit current versus frequency f</translation>
    </message>
    <message>
        <source>Струм - І (А)</source>
        <translation>Current - I (A)</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>I, А</source>
        <translation>I, A</translation>
    </message>
    <message>
        <source>А</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Залежність напруг на елементах електричного кола від частоти f</source>
        <translation>Voltages across the circuit elements versus frequency f</translation>
    </message>
    <message>
        <source>Напруги - Uк, Uс (B)</source>
        <translation>Voltages - Ucoil, UC (V)</translation>
    </message>
    <message>
        <source>Uк</source>
        <translation>Ucoil</translation>
    </message>
    <message>
        <source>Uк, В</source>
        <translation>Ucoil, V</translation>
    </message>
    <message>
        <source>В</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Uс</source>
        <translation>UC</translation>
    </message>
    <message>
        <source>Uс, В</source>
        <translation>UC, V</translation>
    </message>
    <message>
        <source>Залежність коефіцієнта потужності електричного кола від частоти f</source>
        <translation>Circuit power factor versus frequency f</translation>
    </message>
    <message>
        <source>Коефіцієнт потужності - cos ф</source>
        <translation>Power factor - cos φ</translation>
    </message>
    <message>
        <source>cos φ</source>
        <translation>cos φ</translation>
    </message>
    <message>
        <source>Залежність кута (ф) електричного кола від частоти f</source>
        <translation>Circuit phase angle (φ) versus frequency f</translation>
    </message>
    <message>
        <source>Кут ф (градуси)</source>
        <translation>Phase angle φ (degrees)</translation>
    </message>
    <message>
        <source>φ</source>
        <translation>φ</translation>
    </message>
    <message>
        <source>φ, °</source>
        <translation>φ, °</translation>
    </message>
    <message>
        <source>Залежність опорів котушки, конденсатора і кола від частоти f</source>
        <translation>Reactances of the coil and the capacitor and impedance of the circuit versus frequency f</translation>
    </message>
    <message>
        <source>Опори - Xк, Xс, Z (Ом)</source>
        <translation>Reactance, impedance - Xcoil, XC, Z (Ω)</translation>
    </message>
    <message>
        <source>Xк</source>
        <translation>Xcoil</translation>
    </message>
    <message>
        <source>Xк, Ом</source>
        <translation>Xcoil, Ω</translation>
    </message>
    <message>
        <source>Ом</source>
        <translation>Ω</translation>
    </message>
    <message>
        <source>Xс</source>
        <translation>XC</translation>
    </message>
    <message>
        <source>Xс, Ом</source>
        <translation>XC, Ω</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Z, Ом</source>
        <translation>Z, Ω</translation>
    </message>
    <message>
        <source>Частота - f (Гц)</source>
        <translation>Frequency - f (Hz)</translation>
    </message>
    <message>
        <source>Гц</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>f0, резонанс</source>
        <translation>f0, resonance</translation>
    </message>
    <message>
        <source>f, частота випробування</source>
        <translation>f, test frequency</translation>
    </message>
    <message>
        <source>смуга пропускання f1…f2</source>
        <translation>bandwidth f1…f2</translation>
    </message>
    <message>
        <source>Uс max: нижче f0 (Q &gt; 1/√2)</source>
        <translation>UC max: below f0 (Q &gt; 1/√2)</translation>
    </message>
    <message>
        <source>Uс найбільша при f → 0 (Q ≤ 1/√2)</source>
        <translation>UC highest at f → 0 (Q ≤ 1/√2)</translation>
    </message>
    <message>
        <source>Uк max: вище f0</source>
        <translation>Ucoil max: above f0</translation>
    </message>
    <message>
        <source>Uс max: %1</source>
        <translation>UC max: %1</translation>
    </message>
    <message>
        <source>Uк max: %1</source>
        <translation>Ucoil max: %1</translation>
    </message>
    <message>
        <source>Резонансна частота f0=%1.</source>
        <translation>Resonant frequency f0=%1.</translation>
    </message>
    <message>
        <source>Частота випробування котушки f=%1.</source>
        <translation>Coil test frequency f=%1.</translation>
    </message>
    <message>
        <source>Добротність Q=%1.</source>
        <translation>Quality factor Q=%1.</translation>
    </message>
    <message>
        <source>Смуга пропускання Δf=%1: від f1=%2 до f2=%3.</source>
        <translation>Bandwidth Δf=%1: from f1=%2 to f2=%3.</translation>
    </message>
    <message>
        <source>Смуги пропускання немає: струму в колі немає (U=0).</source>
        <translation>No bandwidth: there is no current in the circuit (U=0).</translation>
    </message>
    <message>
        <source>Напруга Uс найбільша при f=%1, нижче f0.</source>
        <translation>Voltage UC is highest at f=%1, below f0.</translation>
    </message>
    <message>
        <source>Напруга Uс найбільша при f → 0: Q ≤ 1/√2.</source>
        <translation>Voltage UC is highest at f → 0: Q ≤ 1/√2.</translation>
    </message>
    <message>
        <source>Напруга Uк найбільша при f=%1, вище f0.</source>
        <translation>Voltage Ucoil is highest at f=%1, above f0.</translation>
    </message>
    <message>
        <source>%1. Криві: %2. Вісь частот логарифмічна, від %3 до %4, %5 точок. </source>
        <translation>%1. Curves: %2. Logarithmic frequency axis, from %3 to %4, %5 points. </translation>
    </message>
    <message>
        <source>%1. Криві: %2. Вісь частот лінійна, від %3 до %4, %5 точок. </source>
        <translation>%1. Curves: %2. Linear frequency axis, from %3 to %4, %5 points. </translation>
    </message>
    <message>
        <source>Частотні характеристики будуть побудовані після розрахунку електричного кола.

Спочатку випробуйте котушку на сторінці «Випробування котушки», потім на сторінці «Дослідження резонансу напруг» задайте Uвх і С та натисніть OK.</source>
        <translation>The frequency response will be plotted after the circuit is calculated.

First test the coil on the “Coil test” page, then on the “Voltage resonance investigation” page set Uin and C and press OK.</translation>
    </message>
    <message>
        <source>Не вдається прочитати число «%1» у полі «%2».</source>
        <translation>Cannot read the number “%1” in the field “%2”.</translation>
    </message>
    <message>
        <source>Число «%1» у полі «%2» завелике для розрахунку.</source>
        <translation>The number “%1” in the field “%2” is too large to compute with.</translation>
    </message>
    <message>
        <source>f початкова</source>
        <translation>f start</translation>
    </message>
    <message>
        <source>f кінцева</source>
        <translation>f end</translation>
    </message>
    <message>
        <source>Точок</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Частотні характеристики, %1</source>
        <translation>Frequency response, %1</translation>
    </message>
    <message>
        <source>U, В</source>
        <translation>U, V</translation>
    </message>
    <message>
        <source>C, мкФ</source>
        <translation>C, µF</translation>
    </message>
    <message>
        <source>f випробування, Гц</source>
        <translation>f test, Hz</translation>
    </message>
    <message>
        <source>Zк, Ом</source>
        <translation>Zcoil, Ω</translation>
    </message>
    <message>
        <source>Rк, Ом</source>
        <translation>Rcoil, Ω</translation>
    </message>
    <message>
        <source>f, Гц</source>
        <translation>f, Hz</translation>
    </message>
</context>
<context>
    <name>group</name>
    <message>
        <source>файл більший за %1 МіБ</source>
        <translation>the file is larger than %1 MiB</translation>
    </message>
    <message>
        <source>Zк</source>
        <translation>Zcoil</translation>
    </message>
    <message>
        <source>Rк</source>
        <translation>Rcoil</translation>
    </message>
    <message>
        <source>Xк</source>
        <translation>Xcoil</translation>
    </message>
    <message>
        <source>Lк</source>
        <translation>Lcoil</translation>
    </message>
    <message>
        <source>cos φк</source>
        <translation>cos φcoil</translation>
    </message>
    <message>
        <source>C рез</source>
        <translation>Cres</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Uк</source>
        <translation>Ucoil</translation>
    </message>
    <message>
        <source>Uс</source>
        <translation>UC</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Qк</source>
        <translation>Qcoil</translation>
    </message>
    <message>
        <source>Qс</source>
        <translation>QC</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>Xс</source>
        <translation>XC</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>cos φ</source>
        <translation>cos φ</translation>
    </message>
    <message>
        <source>φ</source>
        <translation>φ</translation>
    </message>
    <message>
        <source>f0</source>
        <translation>f0</translation>
    </message>
    <message>
        <source>Добротність</source>
        <translation>Quality factor</translation>
    </message>
    <message>
        <source>Δf</source>
        <translation>Δf</translation>
    </message>
    <message>
        <source>файл не вдається прочитати: %1</source>
        <translation>the file cannot be read: %1</translation>
    </message>
    <message>
        <source>порожнє</source>
        <translation>is empty</translation>
    </message>
    <message>
        <source>довше за %1 знаків (%2)</source>
        <translation>is longer than %1 characters (%2)</translation>
    </message>
    <message>
        <source>містить керівний знак (табуляцію чи кінець рядка)</source>
        <translation>holds a control character (a tab or a line end)</translation>
    </message>
    <message>
        <source>у полі «%1» %2</source>
        <extracomment>%1 names a place in the group file; %2 says what is wrong there.</extracomment>
        <translation>the field “%1” %2</translation>
    </message>
    <message>
        <source>немає</source>
        <translation>is missing</translation>
    </message>
    <message>
        <source>очікується об&apos;єкт</source>
        <translation>should be an object</translation>
    </message>
    <message>
        <source>очікується число</source>
        <translation>should be a number</translation>
    </message>
    <message>
        <source>очікується ціле число від %1 до %2</source>
        <translation>should be a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>очікується текст</source>
        <translation>should be a text</translation>
    </message>
    <message>
        <source>очікується пара чисел [найменше, найбільше]</source>
        <translation>should be a pair of numbers [lowest, highest]</translation>
    </message>
    <message>
        <source>очікується число, більше за 0 і не більше за 1000000</source>
        <translation>should be a number above 0 and at most 1000000</translation>
    </message>
    <message>
        <source>має більше значущих цифр, ніж показують прилади (%1)</source>
        <translation>has more significant digits than the meters show (%1)</translation>
    </message>
    <message>
        <source>очікується число, кратне 5</source>
        <translation>should be a multiple of 5</translation>
    </message>
    <message>
        <source>очікується крок зі списку сторінки «Настройка»</source>
        <translation>should be a step from the list of the page “Settings”</translation>
    </message>
    <message>
        <source>показання дають Rк, не менший за Zк: котушки з такими не буває</source>
        <translation>has readings giving an Rcoil not below Zcoil: no coil gives such readings</translation>
    </message>
    <message>
        <source>показання не рахуються: %1</source>
        <translation>has readings the program cannot compute: %1</translation>
    </message>
    <message>
        <source>C рез=%1 мкФ не лежить між «С початкова» і «С кінцева» (%2 і %3 мкФ)</source>
        <translation>has Cres=%1 µF outside “C initial” and “C final” (%2 and %3 µF)</translation>
    </message>
    <message>
        <source>очікується ціле число від 0 до 18446744073709551615 у лапках</source>
        <translation>should be a whole number from 0 to 18446744073709551615 in quotes</translation>
    </message>
    <message>
        <source>очікується список від 1 до %1 варіантів</source>
        <translation>should be a list of 1 to %1 variants</translation>
    </message>
    <message>
        <source>очікується %1: варіанти йдуть по порядку</source>
        <translation>should be %1: the variants are numbered in order</translation>
    </message>
    <message>
        <source>має ті самі показання, що й варіант %1: у кожного студента вони свої</source>
        <translation>has the same readings as variant %1: every student has readings of their own</translation>
    </message>
    <message>
        <source>опір котушки R</source>
        <translation>coil resistance R</translation>
    </message>
    <message>
        <source>Ом</source>
        <translation>Ω</translation>
    </message>
    <message>
        <source>індуктивність котушки L</source>
        <translation>coil inductance L</translation>
    </message>
    <message>
        <source>Гн</source>
        <translation>H</translation>
    </message>
    <message>
        <source>напруга випробування на змінному струмі</source>
        <translation>voltage of the AC test</translation>
    </message>
    <message>
        <source>В</source>
        <translation>V</translation>
    </message>
    <message>
        <source>напруга випробування на постійному струмі</source>
        <translation>voltage of the DC test</translation>
    </message>
    <message>
        <source>вхідна напруга кола U</source>
        <translation>input voltage U of the circuit</translation>
    </message>
    <message>
        <source>частота f</source>
        <translation>frequency f</translation>
    </message>
    <message>
        <source>Гц</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Діапазон «%1»: межі мають бути більшими за 0 і не більшими за 1000000 %2.</source>
        <translation>Range “%1”: its ends must be above 0 and at most 1000000 %2.</translation>
    </message>
    <message>
        <source>Діапазон «%1»: найменше значення (%2 %4) більше за найбільше (%3 %4).</source>
        <translation>Range “%1”: the lowest value (%2 %4) is above the highest (%3 %4).</translation>
    </message>
    <message>
        <source>Діапазон «%1»: у ньому немає напруги, кратної 5 В, від %2 до %3 В, яку бере поле «Uвх» сторінки «Дослідження резонансу напруг».</source>
        <translation>Range “%1”: it holds no voltage that is a multiple of 5 V from %2 to %3 V, which the field “Uin” of the page “Voltage resonance study” takes.</translation>
    </message>
    <message>
        <source>Діапазон «%1»: поле «Uвх» сторінки «Дослідження резонансу напруг» бере напругу від %2 до %3 В.</source>
        <translation>Range “%1”: the field “Uin” of the page “Voltage resonance study” takes a voltage from %2 to %3 V.</translation>
    </message>
    <message>
        <source>Діапазони «%1» і «%2» дають C рез від %3 до %4 мкФ, а сторінка «Настройка» (С початкова до %5 мкФ, С кінцева до %6 мкФ) лишає місце для розгортки довкола C рез лише від %7 до %8 мкФ: </source>
        <translation>The ranges “%1” and “%2” give Cres from %3 to %4 µF, but the page “Settings” (C initial up to %5 µF, C final up to %6 µF) leaves room for a sweep around Cres only from %7 to %8 µF: </translation>
    </message>
    <message>
        <source>збільште L або f.</source>
        <translation>raise L or f.</translation>
    </message>
    <message>
        <source>зменште L або f.</source>
        <translation>lower L or f.</translation>
    </message>
    <message>
        <source>Назва групи: %1.</source>
        <translation>The group’s name %1.</translation>
    </message>
    <message>
        <source>Список студентів порожній: додайте хоча б одне ім&apos;я.</source>
        <translation>The list of students is empty: add at least one name.</translation>
    </message>
    <message>
        <source>У списку %1 студентів, а група може мати не більше %2.</source>
        <translation>The list holds %1 students; a group can have at most %2.</translation>
    </message>
    <message>
        <source>Студент %1 у списку: ім&apos;я %2.</source>
        <translation>Student %1 of the list: the name %2.</translation>
    </message>
    <message>
        <source>Кількість значущих цифр приладів має бути від %1 до %2.</source>
        <translation>The meters’ significant digits must be from %1 to %2.</translation>
    </message>
    <message>
        <source>Із цих діапазонів не вдається скласти варіант %1: показання повторюють інші варіанти або C рез виходить за межі від %2 до %3 мкФ. Розширте діапазони або додайте значущу цифру приладам.</source>
        <translation>These ranges cannot give variant %1: its readings repeat other variants or Cres leaves the bounds from %2 to %3 µF. Widen the ranges or give the meters another significant digit.</translation>
    </message>
    <message>
        <source>файл порожній</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>це не файл групи: текст JSON пошкоджений або обрізаний (позиція %1: %2)</source>
        <translation>this is not a group file: its JSON text is damaged or cut short (position %1: %2)</translation>
    </message>
    <message>
        <source>це не файл групи Tolvik, а дані іншої програми</source>
        <translation>this is not a Tolvik group file but another program’s data</translation>
    </message>
    <message>
        <source>у полі «version» очікується номер версії формату</source>
        <translation>the field “version” should be the format’s version number</translation>
    </message>
    <message>
        <source>файл записано новішою версією програми (формат %1, ця програма читає формат %2 і старіші)</source>
        <translation>the file was written by a newer version of the program (format %1; this program reads format %2 and older)</translation>
    </message>
    <message>
        <source>Список більший за %1 МіБ.</source>
        <translation>The list is larger than %1 MiB.</translation>
    </message>
    <message>
        <source>Список не в кодуванні UTF-8. У LibreOffice Calc збережіть його як «Текст CSV» з кодуванням «Юнікод (UTF-8)».</source>
        <translation>The list is not in the UTF-8 encoding. In LibreOffice Calc save it as “Text CSV” with the character set “Unicode (UTF-8)”.</translation>
    </message>
    <message>
        <source>Рядок %1: ім&apos;я довше за %2 знаків (%3). Чи це справді ім&apos;я студента, а не весь текст в одній клітинці?</source>
        <translation>Line %1: a name longer than %2 characters (%3). Is it really a student’s name and not a whole text in one cell?</translation>
    </message>
    <message>
        <source>У списку більше %1 студентів: група може мати не більше %1.</source>
        <translation>The list holds more than %1 students: a group can have at most %1.</translation>
    </message>
    <message>
        <source>У списку немає жодного імені.</source>
        <translation>The list holds no name.</translation>
    </message>
    <message>
        <source>мкФ</source>
        <translation>µF</translation>
    </message>
    <message>
        <source>А</source>
        <translation>A</translation>
    </message>
    <message>
        <source>ВА</source>
        <translation>VA</translation>
    </message>
    <message>
        <source>Вт</source>
        <translation>W</translation>
    </message>
    <message>
        <source>вар</source>
        <translation>var</translation>
    </message>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Студент</source>
        <translation>Student</translation>
    </message>
    <message>
        <source>Uк~, В</source>
        <translation>Ucoil~, V</translation>
    </message>
    <message>
        <source>Ік~, А</source>
        <translation>Icoil~, A</translation>
    </message>
    <message>
        <source>f, Гц</source>
        <translation>f, Hz</translation>
    </message>
    <message>
        <source>Uк=, В</source>
        <translation>Ucoil=, V</translation>
    </message>
    <message>
        <source>Ік=, А</source>
        <translation>Icoil=, A</translation>
    </message>
    <message>
        <source>Uвх, В</source>
        <translation>Uin, V</translation>
    </message>
    <message>
        <source>С початкова, мкФ</source>
        <translation>C initial, µF</translation>
    </message>
    <message>
        <source>С кінцева, мкФ</source>
        <translation>C final, µF</translation>
    </message>
    <message>
        <source>Крок зміни С, мкФ</source>
        <translation>C step, µF</translation>
    </message>
    <message>
        <source>так</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>ні</source>
        <translation>no</translation>
    </message>
    <message>
        <source>С для кола (C рез), мкФ</source>
        <translation>C for the circuit (Cres), µF</translation>
    </message>
    <message>
        <source>при C рез</source>
        <translation>at Cres</translation>
    </message>
    <message>
        <source>при С початкова</source>
        <translation>at C initial</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Група</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Варіант (вказаний)</source>
        <translation>Variant (typed)</translation>
    </message>
    <message>
        <source>Варіант (за показаннями)</source>
        <translation>Variant (from the readings)</translation>
    </message>
    <message>
        <source>Показання студента</source>
        <translation>Readings of</translation>
    </message>
    <message>
        <source>Результати з власних показань</source>
        <translation>Results from own readings</translation>
    </message>
    <message>
        <source>Правильних результатів</source>
        <translation>Correct results</translation>
    </message>
    <message>
        <source>Випробування котушки</source>
        <translation>Coil test</translation>
    </message>
    <message>
        <source>Дослідження кола</source>
        <translation>Circuit</translation>
    </message>
    <message>
        <source>С у колі, мкФ</source>
        <translation>C in the circuit, µF</translation>
    </message>
    <message>
        <source>Графіків побудовано</source>
        <translation>Graphs swept</translation>
    </message>
    <message>
        <source>Частотні характеристики</source>
        <translation>Frequency characteristics</translation>
    </message>
    <message>
        <source>Відповідей на питання</source>
        <translation>Questions answered</translation>
    </message>
    <message>
        <source>Висновок</source>
        <translation>Conclusion</translation>
    </message>
    <message>
        <source>Зауваження</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Файл не прочитано: </source>
        <translation>File not read: </translation>
    </message>
    <message>
        <source>не знайдено</source>
        <translation>not found</translation>
    </message>
    <message>
        <source>свої</source>
        <translation>own</translation>
    </message>
    <message>
        <source>правильно</source>
        <translation>correct</translation>
    </message>
    <message>
        <source>%1: ключа немає</source>
        <translation>%1: no key</translation>
    </message>
    <message>
        <source>%1 замість %2</source>
        <translation>%1 instead of %2</translation>
    </message>
    <message>
        <source>показання варіанта %1 студента %2</source>
        <translation>readings of variant %1 of student %2</translation>
    </message>
    <message>
        <source>робота іншої групи</source>
        <translation>a work of another group</translation>
    </message>
    <message>
        <source>вказано інший варіант</source>
        <translation>another variant typed</translation>
    </message>
    <message>
        <source>показань немає серед варіантів групи</source>
        <translation>the readings are no variant of the group</translation>
    </message>
    <message>
        <source>результати не випливають з показань роботи</source>
        <translation>the results do not follow from the work’s readings</translation>
    </message>
    <message>
        <source>Виміряні дані порівняно</source>
        <translation>Measured data compared</translation>
    </message>
</context>
<context>
    <name>instructor</name>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>C, мкФ</source>
        <translation>C, µF</translation>
    </message>
    <message>
        <source>Варіант %1</source>
        <translation>Variant %1</translation>
    </message>
    <message>
        <source>Група: %1</source>
        <translation>Group: %1</translation>
    </message>
    <message>
        <source>Студент: %1</source>
        <translation>Student: %1</translation>
    </message>
    <message>
        <source>Зерно: %1</source>
        <translation>Seed: %1</translation>
    </message>
    <message>
        <source>Студент</source>
        <translation>Student</translation>
    </message>
    <message>
        <source>Випробування котушки, змінний струм:</source>
        <translation>Coil test, alternating current:</translation>
    </message>
    <message>
        <source>Uк = %1 В,  Ік = %2 А,  f = %3 Гц</source>
        <translation>Ucoil = %1 V,  Icoil = %2 A,  f = %3 Hz</translation>
    </message>
    <message>
        <source>Постійний струм:</source>
        <translation>Direct current:</translation>
    </message>
    <message>
        <source>Uк = %1 В,  Ік = %2 А</source>
        <translation>Ucoil = %1 V,  Icoil = %2 A</translation>
    </message>
    <message>
        <source>Дослідження кола: U = %1 В</source>
        <translation>The circuit: U = %1 V</translation>
    </message>
    <message>
        <source>Крок зміни С = %1 мкФ</source>
        <translation>Step of C = %1 µF</translation>
    </message>
    <message>
        <source>Ключ відповідей</source>
        <translation>Answer key</translation>
    </message>
    <message>
        <source>параметри котушки й частотні характеристики при C = Cрез</source>
        <translation>the coil&apos;s parameters and the frequency characteristics at C = Cres</translation>
    </message>
    <message>
        <source>електричне коло при C = Cрез</source>
        <translation>the circuit at C = Cres</translation>
    </message>
    <message>
        <source>електричне коло при С = С початкова</source>
        <translation>the circuit at C = C initial</translation>
    </message>
    <message>
        <source>Випробування котушки</source>
        <translation>Coil test</translation>
    </message>
    <message>
        <source>Дослідження резонансу напруг</source>
        <translation>Investigation of voltage resonance</translation>
    </message>
    <message>
        <source>Перевірка робіт</source>
        <translation>Check of works</translation>
    </message>
    <message>
        <source>Результати</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>стовпці %1–%2 з %3</source>
        <translation>columns %1–%2 of %3</translation>
    </message>
    <message>
        <source>роботи групи</source>
        <translation>the group&apos;s works</translation>
    </message>
    <message>
        <source>С початкова = %1 мкФ</source>
        <translation>C initial = %1 µF</translation>
    </message>
    <message>
        <source>С кінцева = %1 мкФ</source>
        <translation>C final = %1 µF</translation>
    </message>
</context>
<context>
    <name>lab_report</name>
    <message>
        <source>Випробування котушки</source>
        <translation>Coil test</translation>
    </message>
    <message>
        <source>Дослідження електричного кола</source>
        <translation>Circuit investigation</translation>
    </message>
    <message>
        <source>Графіки</source>
        <translation>Graphs</translation>
    </message>
    <message>
        <source>Таблиці точок графіків</source>
        <translation>Tables of graph points</translation>
    </message>
    <message>
        <source>Векторна діаграма</source>
        <translation>Phasor diagram</translation>
    </message>
    <message>
        <source>Частотні характеристики</source>
        <translation>Frequency response</translation>
    </message>
    <message>
        <source>Розрахункові формули</source>
        <translation>Calculation formulas</translation>
    </message>
    <message>
        <source>Повний опір котушки: Zк = Uк / Iк (змінний струм).</source>
        <translation>Coil impedance: Zcoil = Ucoil / Icoil (AC).</translation>
    </message>
    <message>
        <source>Активний опір котушки: Rк = Uк / Iк (постійний струм).</source>
        <translation>Coil resistance: Rcoil = Ucoil / Icoil (DC).</translation>
    </message>
    <message>
        <source>Реактивний опір котушки: Xк = √(Zк² − Rк²).</source>
        <translation>Coil reactance: Xcoil = √(Zcoil² − Rcoil²).</translation>
    </message>
    <message>
        <source>Індуктивність котушки: Lк = Xк / ω, де ω = 2πf.</source>
        <translation>Coil inductance: Lcoil = Xcoil / ω, where ω = 2πf.</translation>
    </message>
    <message>
        <source>Коефіцієнт потужності котушки: cos φк = Rк / Zк.</source>
        <translation>Coil power factor: cos φcoil = Rcoil / Zcoil.</translation>
    </message>
    <message>
        <source>Ємність резонансу: C рез = 1 / (ω² Lк).</source>
        <translation>Resonant capacitance: Cres = 1 / (ω² Lcoil).</translation>
    </message>
    <message>
        <source>Реактивний опір конденсатора: Xс = 1 / (ωC).</source>
        <translation>Capacitor reactance: XC = 1 / (ωC).</translation>
    </message>
    <message>
        <source>Повний опір кола: Z = √(Rк² + (Xк − Xс)²).</source>
        <translation>Circuit impedance: Z = √(Rcoil² + (Xcoil − XC)²).</translation>
    </message>
    <message>
        <source>Струм кола (закон Ома): I = U / Z.</source>
        <translation>Circuit current (Ohm&apos;s law): I = U / Z.</translation>
    </message>
    <message>
        <source>Напруги: Uк = I·Zк, Uс = I·Xс.</source>
        <translation>Voltages: Ucoil = I·Zcoil, UC = I·XC.</translation>
    </message>
    <message>
        <source>Потужності: S = U·I, P = I²·Rк, Qк = I²·Xк, Qс = I²·Xс, Q = Qк − Qс.</source>
        <translation>Powers: S = U·I, P = I²·Rcoil, Qcoil = I²·Xcoil, QC = I²·XC, Q = Qcoil − QC.</translation>
    </message>
    <message>
        <source>Коефіцієнт потужності та кут зсуву: cos φ = P / S, φ = arctg((Xк − Xс) / Rк).</source>
        <translation>Power factor and phase angle: cos φ = P / S, φ = arctan((Xcoil − XC) / Rcoil).</translation>
    </message>
    <message>
        <source>Резонанс напруг: Xк = Xс, тобто ω0 = 1 / √(Lк C), f0 = ω0 / 2π.</source>
        <translation>Voltage resonance: Xcoil = XC, i.e. ω0 = 1 / √(Lcoil C), f0 = ω0 / 2π.</translation>
    </message>
</context>
<context>
    <name>language::LanguageMenu</name>
    <message>
        <source>Мову змінено: вона діятиме, коли програму буде запущено знову.</source>
        <translation>The language is changed: it takes effect when the program is started again.</translation>
    </message>
</context>
<context>
    <name>phasor</name>
    <message>
        <source>к</source>
        <extracomment>The subscript of the coil&apos;s quantities (Uк, φк).</extracomment>
        <translation>coil</translation>
    </message>
    <message>
        <source>с</source>
        <extracomment>The subscript of the capacitor&apos;s quantities (Uс).</extracomment>
        <translation>C</translation>
    </message>
    <message>
        <source>UR</source>
        <translation>UR</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>В</source>
        <translation>V</translation>
    </message>
    <message>
        <source>UL</source>
        <translation>UL</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Uк</source>
        <translation>Ucoil</translation>
    </message>
    <message>
        <source>Uс</source>
        <translation>UC</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>А</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Векторна діаграма буде побудована після розрахунку електричного кола.

Спочатку випробуйте котушку на сторінці «Випробування котушки», потім на сторінці «Дослідження резонансу напруг» задайте Uвх і С та натисніть OK.</source>
        <translation>The phasor diagram will be drawn after the circuit is calculated.

First test the coil on the “Coil test” page, then on the “Voltage resonance investigation” page set Uin and C and press OK.</translation>
    </message>
    <message>
        <source>Масштаб:</source>
        <extracomment>Before the scale marks of the diagram: a length per ampere and per volt.</extracomment>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>Uкm</source>
        <translation>Ucoil,m</translation>
    </message>
    <message>
        <source>Uсm</source>
        <translation>UC,m</translation>
    </message>
    <message>
        <source>Um</source>
        <translation>Um</translation>
    </message>
    <message>
        <source>Im</source>
        <translation>Im</translation>
    </message>
    <message>
        <source>ωt = %1° — проєкції на вертикаль: миттєві значення; пробіл — пуск/пауза</source>
        <extracomment>Above the turning diagram: the angle the phasors have turned by.</extracomment>
        <translation>ωt = %1° — projections on the vertical: instantaneous values; Space: play/pause</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>С, мкФ</source>
        <translation>C, µF</translation>
    </message>
    <message>
        <source># Вхідні дані</source>
        <translation># Input data</translation>
    </message>
    <message>
        <source># Поточні криві</source>
        <translation># Present curves</translation>
    </message>
    <message>
        <source> (залишені %1)</source>
        <translation> (kept %1)</translation>
    </message>
    <message>
        <source># Залишені криві %1</source>
        <translation># Kept curves %1</translation>
    </message>
    <message>
        <source>Мета роботи</source>
        <translation>Aim of the work</translation>
    </message>
    <message>
        <source>%1. Контрольні запитання</source>
        <translation>%1. Review questions</translation>
    </message>
    <message>
        <source>%1. Висновок</source>
        <translation>%1. Conclusion</translation>
    </message>
    <message>
        <source>Виконав(ла): </source>
        <translation>Done by: </translation>
    </message>
    <message>
        <source>Група: </source>
        <translation>Group: </translation>
    </message>
    <message>
        <source>Дата: </source>
        <translation>Date: </translation>
    </message>
    <message>
        <source>Викладач: </source>
        <translation>Instructor: </translation>
    </message>
    <message>
        <source>Не виконано: </source>
        <translation>Not done: </translation>
    </message>
    <message>
        <source>Таблиця %1 – %2</source>
        <translation>Table %1 – %2</translation>
    </message>
    <message>
        <source>Рис. %1 – %2</source>
        <translation>Fig. %1 – %2</translation>
    </message>
    <message>
        <source>Зображення PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Рисунок SVG (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>Документ PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Таблиця CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Друкувати</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Файл «%1» уже існує.
Замінити його?</source>
        <translation>The file “%1” already exists.
Replace it?</translation>
    </message>
    <message>
        <source>Замінити</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Зберегти зображення</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>Зберегти дані</source>
        <translation>Save data</translation>
    </message>
    <message>
        <source>Попередній перегляд</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Не вдалося надрукувати «%1»</source>
        <translation>Could not print “%1”</translation>
    </message>
    <message>
        <source>Не вдалося записати файл «%1»: %2</source>
        <translation>Could not write the file “%1”: %2</translation>
    </message>
    <message>
        <source>U=%1 В, C=%2 мкФ, Rк=%3 Ом</source>
        <translation>U=%1 V, C=%2 µF, Rcoil=%3 Ω</translation>
    </message>
    <message>
        <source>U=%1 В, Rк=%2 Ом, Xк=%3 Ом, крок %4</source>
        <translation>U=%1 V, Rcoil=%2 Ω, Xcoil=%3 Ω, step %4</translation>
    </message>
    <message>
        <source>U, В</source>
        <translation>U, V</translation>
    </message>
    <message>
        <source>f, Гц</source>
        <translation>f, Hz</translation>
    </message>
    <message>
        <source>Rк, Ом</source>
        <translation>Rcoil, Ω</translation>
    </message>
    <message>
        <source>Xк, Ом</source>
        <translation>Xcoil, Ω</translation>
    </message>
    <message>
        <source>С початкова, мкФ</source>
        <translation>C start, µF</translation>
    </message>
    <message>
        <source>С кінцева, мкФ</source>
        <translation>C end, µF</translation>
    </message>
    <message>
        <source>Крок зміни С, мкФ</source>
        <translation>C step, µF</translation>
    </message>
    <message>
        <source>U = %1 В, C = %2 мкФ, Rк = %3 Ом, Xк = %4 Ом</source>
        <translation>U = %1 V, C = %2 µF, Rcoil = %3 Ω, Xcoil = %4 Ω</translation>
    </message>
    <message>
        <source>U = %1 В, Rк = %2 Ом, Xк = %3 Ом, C від %4 до %5 мкФ</source>
        <translation>U = %1 V, Rcoil = %2 Ω, Xcoil = %3 Ω, C from %4 to %5 µF</translation>
    </message>
    <message>
        <source>Варіант: </source>
        <translation>Variant: </translation>
    </message>
    <message>
        <source> (виміряно)</source>
        <translation> (measured)</translation>
    </message>
    <message>
        <source> (підібрана котушка)</source>
        <translation> (fitted coil)</translation>
    </message>
    <message>
        <source># %1</source>
        <translation># %1</translation>
    </message>
</context>
<context>
    <name>time_domain</name>
    <message>
        <source>Миттєві значення напруг і струму кола</source>
        <translation>Instantaneous voltages and current of the circuit</translation>
    </message>
    <message>
        <source>Напруги - u, uк, uс (В)</source>
        <translation>Voltages - u, ucoil, uC (V)</translation>
    </message>
    <message>
        <source>u</source>
        <translation>u</translation>
    </message>
    <message>
        <source>u, В</source>
        <translation>u, V</translation>
    </message>
    <message>
        <source>uк</source>
        <translation>ucoil</translation>
    </message>
    <message>
        <source>uк, В</source>
        <translation>ucoil, V</translation>
    </message>
    <message>
        <source>uс</source>
        <translation>uC</translation>
    </message>
    <message>
        <source>uс, В</source>
        <translation>uC, V</translation>
    </message>
    <message>
        <source>i</source>
        <translation>i</translation>
    </message>
    <message>
        <source>i, А</source>
        <translation>i, A</translation>
    </message>
    <message>
        <source>Миттєва потужність кола p = u·i</source>
        <translation>Instantaneous power of the circuit p = u·i</translation>
    </message>
    <message>
        <source>Потужність - p (Вт)</source>
        <translation>Power - p (W)</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>p, Вт</source>
        <translation>p, W</translation>
    </message>
    <message>
        <source>Енергія магнітного поля котушки і електричного поля конденсатора</source>
        <translation>Energy of the coil&apos;s magnetic field and of the capacitor&apos;s electric field</translation>
    </message>
    <message>
        <source>Енергія - W (Дж)</source>
        <translation>Energy - W (J)</translation>
    </message>
    <message>
        <source>W_L</source>
        <translation>W_L</translation>
    </message>
    <message>
        <source>W_L, Дж</source>
        <translation>W_L, J</translation>
    </message>
    <message>
        <source>W_C</source>
        <translation>W_C</translation>
    </message>
    <message>
        <source>W_C, Дж</source>
        <translation>W_C, J</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>W, Дж</source>
        <translation>W, J</translation>
    </message>
    <message>
        <source>мДж</source>
        <translation>mJ</translation>
    </message>
    <message>
        <source>Дж</source>
        <translation>J</translation>
    </message>
    <message>
        <source>i (права вісь)</source>
        <translation>i (right axis)</translation>
    </message>
    <message>
        <source>P, середня потужність</source>
        <translation>P, mean power</translation>
    </message>
    <message>
        <source>p &lt; 0: енергія повертається до джерела</source>
        <translation>p &lt; 0: energy goes back to the source</translation>
    </message>
    <message>
        <source>Час - t (мс)</source>
        <translation>Time - t (ms)</translation>
    </message>
    <message>
        <source>Струм - i (А)</source>
        <translation>Current - i (A)</translation>
    </message>
    <message>
        <source>Енергія - W (мДж)</source>
        <translation>Energy - W (mJ)</translation>
    </message>
    <message>
        <source>мс</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>φ = %1 = %2</source>
        <translation>φ = %1 = %2</translation>
    </message>
    <message>
        <source>(u випереджає i)</source>
        <translation>(u leads i)</translation>
    </message>
    <message>
        <source>(u відстає від i)</source>
        <translation>(u lags i)</translation>
    </message>
    <message>
        <source>(u і i у фазі)</source>
        <translation>(u and i in phase)</translation>
    </message>
    <message>
        <source>Енергія кола стала: котушка й конденсатор обмінюються нею</source>
        <translation>The circuit&apos;s energy is constant: the coil and the capacitor exchange it</translation>
    </message>
    <message>
        <source>Амплітуди: Um=%1, Uкm=%2, Uсm=%3, Im=%4.</source>
        <translation>Amplitudes: Um=%1, Ucoil,m=%2, UC,m=%3, Im=%4.</translation>
    </message>
    <message>
        <source>Середня потужність P=%1.</source>
        <translation>Mean power P=%1.</translation>
    </message>
    <message>
        <source>%1. Криві: %2. Вісь часу від 0 до %3, два періоди. </source>
        <translation>%1. Curves: %2. Time axis from 0 to %3, two periods. </translation>
    </message>
    <message>
        <source>P=%1</source>
        <translation>P=%1</translation>
    </message>
    <message>
        <source>W змінюється на ±%1 %</source>
        <translation>W swings by ±%1 %</translation>
    </message>
    <message>
        <source>Uсm/Um = Q = %1</source>
        <translation>UC,m/Um = Q = %1</translation>
    </message>
    <message>
        <source>Uсm/Um = %1</source>
        <translation>UC,m/Um = %1</translation>
    </message>
    <message>
        <source>Миттєві значення будуть показані після розрахунку електричного кола.

Спочатку випробуйте котушку на сторінці «Випробування котушки», потім на сторінці «Дослідження резонансу напруг» задайте Uвх і С та натисніть OK.</source>
        <translation>The instantaneous values will be shown after the circuit is calculated.

First test the coil on the “Coil test” page, then on the “Voltage resonance investigation” page set Uin and C and press OK.</translation>
    </message>
    <message>
        <source>Миттєві значення, %1</source>
        <translation>Instantaneous values, %1</translation>
    </message>
    <message>
        <source>U, В</source>
        <translation>U, V</translation>
    </message>
    <message>
        <source>C, мкФ</source>
        <translation>C, µF</translation>
    </message>
    <message>
        <source>f, Гц</source>
        <translation>f, Hz</translation>
    </message>
    <message>
        <source>Zк, Ом</source>
        <translation>Zcoil, Ω</translation>
    </message>
    <message>
        <source>Rк, Ом</source>
        <translation>Rcoil, Ω</translation>
    </message>
    <message>
        <source>Xк, Ом</source>
        <translation>Xcoil, Ω</translation>
    </message>
    <message>
        <source>t, мс</source>
        <translation>t, ms</translation>
    </message>
    <message>
        <source>В</source>
        <translation>V</translation>
    </message>
    <message>
        <source>А</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Вт</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Um</source>
        <translation>Um</translation>
    </message>
    <message>
        <source>Uкm</source>
        <translation>Ucoil,m</translation>
    </message>
    <message>
        <source>Uсm</source>
        <translation>UC,m</translation>
    </message>
    <message>
        <source>Im</source>
        <translation>Im</translation>
    </message>
    <message>
        <source>Uсm/Um = Q = %1: напруга на конденсаторі у %1 раза більша за напругу джерела,
у цьому небезпека резонансу напруг.</source>
        <translation>UC,m/Um = Q = %1: the capacitor&apos;s voltage is %1 times the source&apos;s,
which is the danger of voltage resonance.</translation>
    </message>
    <message>
        <source>Енергія кола W змінюється на ±%1 % від середньої: котушка й конденсатор
обмінюються енергією не повністю, різницю віддає й забирає джерело. Uсm/Um = %2.</source>
        <translation>The circuit&apos;s energy W swings by ±%1 % about its mean: the coil and the capacitor
do not exchange all of it, the source gives and takes the difference. UC,m/Um = %2.</translation>
    </message>
</context>
<context>
    <name>work</name>
    <message>
        <source>Робота Tolvik (*.%1)</source>
        <translation>Tolvik work (*.%1)</translation>
    </message>
    <message>
        <source>Відновити роботу</source>
        <translation>Restore work</translation>
    </message>
    <message>
        <source>Попередній сеанс роботи з програмою завершився, не закривши вікна (збій, вимкнення живлення).
Відновити роботу з автоматичної копії «%1»?</source>
        <translation>The previous session of the program ended without its window being closed (a crash, a power cut).
Restore the work from the automatic copy “%1”?</translation>
    </message>
    <message>
        <source>Відновити</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Ні</source>
        <translation>No</translation>
    </message>
    <message>
        <source>файл більший за %1 МіБ</source>
        <translation>the file is larger than %1 MiB</translation>
    </message>
    <message>
        <source>у полі «%1» %2</source>
        <extracomment>%1 names a place in the file; %2 says what is wrong there (a phrase marked below).</extracomment>
        <translation>the field “%1” %2</translation>
    </message>
    <message>
        <source>очікується об&apos;єкт</source>
        <translation>should be an object</translation>
    </message>
    <message>
        <source>немає</source>
        <translation>is missing</translation>
    </message>
    <message>
        <source>очікується масив</source>
        <translation>should be an array</translation>
    </message>
    <message>
        <source>має неприпустиму кількість елементів</source>
        <translation>has an invalid number of elements</translation>
    </message>
    <message>
        <source>очікується число</source>
        <translation>should be a number</translation>
    </message>
    <message>
        <source>має нескінченне значення</source>
        <translation>has an infinite value</translation>
    </message>
    <message>
        <source>очікується true або false</source>
        <translation>should be true or false</translation>
    </message>
    <message>
        <source>очікується текст</source>
        <translation>should be a text</translation>
    </message>
    <message>
        <source>має задовгий текст</source>
        <translation>has too long a text</translation>
    </message>
    <message>
        <source>має неприпустимий колір</source>
        <translation>has an invalid colour</translation>
    </message>
    <message>
        <source>перевищує межу кількості точок</source>
        <translation>exceeds the limit on the number of points</translation>
    </message>
    <message>
        <source>зайве</source>
        <translation>is not expected</translation>
    </message>
    <message>
        <source>виходить за межі поля</source>
        <translation>is outside the field’s range</translation>
    </message>
    <message>
        <source>містить символи, яких поле не приймає</source>
        <translation>contains characters the field does not accept</translation>
    </message>
    <message>
        <source>називає сторінку, якої не видно</source>
        <translation>names a page that is not shown</translation>
    </message>
    <message>
        <source>має бути кома або крапка</source>
        <translation>should be a comma or a point</translation>
    </message>
    <message>
        <source>має невідоме значення</source>
        <translation>has an unknown value</translation>
    </message>
    <message>
        <source>файл порожній</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>це не файл роботи: текст JSON пошкоджений або обрізаний (позиція %1: %2)</source>
        <translation>this is not a work file: its JSON text is damaged or cut off (position %1: %2)</translation>
    </message>
    <message>
        <source>це не файл роботи Tolvik, а дані іншої програми</source>
        <translation>this is not a Tolvik work file but data of another program</translation>
    </message>
    <message>
        <source>у полі «version» очікується номер версії формату</source>
        <translation>the field “version” should be the number of the format’s version</translation>
    </message>
    <message>
        <source>файл записано новішою версією програми (формат %1, ця програма читає формат %2 і старіші)</source>
        <translation>the file was written by a newer version of the program (format %1; this program reads format %2 and older)</translation>
    </message>
    <message>
        <source>називає сторінку, якої немає</source>
        <translation>names a page that does not exist</translation>
    </message>
    <message>
        <source>має бути не меншим за 0</source>
        <translation>must be at least 0</translation>
    </message>
    <message>
        <source>має бути більшим за 0</source>
        <translation>must be greater than 0</translation>
    </message>
    <message>
        <source>немає ні ємності, ні частоти</source>
        <translation>has neither a capacitance nor a frequency</translation>
    </message>
</context>
</TS>
