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
        <source>Використання: %1 [параметри]
Модель лабораторної роботи «Дослідження явища резонансу напруг».
       %1 [параметри] ФАЙЛ.tolvik
Без параметрів програма просто відкриває своє вікно; з файлом роботи
відкриває в ньому збережену роботу.

Параметри:
</source>
        <translation>Usage: %1 [options]
A model of the lab work “Investigation of voltage resonance”.
       %1 [options] FILE.tolvik
Without options the program simply opens its window; with a work file
it opens the saved work in it.

Options:
</translation>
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
        <source>зайвий аргумент «%1»: програма бере лише один файл роботи *.tolvik</source>
        <translation>unexpected argument “%1”: the program takes only one work file *.tolvik</translation>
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
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Теоретичні основи електротехніки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Інформація</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ДЕРЖАВНИЙ УНІВЕРСИТЕТ
ТЕХНІКИ І ТЕХНОЛОГІЙ
Факультет
ЕНЕРГЕТИКИ ТА АВТОМАТИКИ
Кафедра
ЗАГАЛЬНОЇ ЕЛЕКТРОТЕХНІКИ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лабораторна робота №1.5.
 &quot;ДОСЛІДЖЕННЯ ЯВИЩА РЕЗОНАНСУ НАПРУГ&quot;</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Навчальна лабораторія
електричних кіл
м. Київ, 03000
вул. Студентська, 1
ауд. 101, 102, тел. 000-00-00
Колектив авторів</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Випробування котушки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Схема випробування котушки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Параметри котушки індуктивності визначити методом 
її випробування на постійному і на змінному струмі.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Змінний струм:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uк=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ік =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>А.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f   =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Гц.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Постійний струм:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметри котушки:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zк= ..... Ом.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zк=...Ом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rк= ..... Ом.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rк=...Ом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xк= ..... Ом.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xк=...Ом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lк= ..... Гн.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lк=...Гн</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cos (fi) к= ..... .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cos(fi)к=...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>С рез.= .... мкФ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cр=...мкФ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дослідження резонансу напруг</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Для моделювання явища резонансу на 
вхід електричного кола подаємо напругу 
і змінюємо ємність конденсатора.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вхідні параметри:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uвх=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>С =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>мкФ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметри електричного кола:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>І= ..... А.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I=...А</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uк= ..... В.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uк=...В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uc= ..... В.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uс=...В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S= ..... ВА.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S=...ВА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Р= ..... Вт.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P=...Вт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qк= ..... вар.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qк=...вар</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qc= ..... вар.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qс=...вар</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q= ..... вар.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q=...вар</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Хс= ..... Ом.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xc=...Ом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z= ..... Ом.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z=...Ом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cos (fi)= .... .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cos(fi)=... .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>кут (fi)= .... &quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>кут(fi)=...&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Схема лабораторної установки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показати графіки величин, які характеризують електричне коло</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Векторна діаграма</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Частотні характеристики</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Звіт…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зберегти роботу…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Відкрити роботу…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запитання</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>С початкова=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>С кінцева=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Крок зміни С=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Графік 1 (Струм І)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Графік 2 (Напруги Uк , Uc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Графік 3 (cosф)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Графік 4 (кут ф)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Графік 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Градієнт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не град.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настрой.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Друк</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Графік 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Графік 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Графік 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зберегти графіки:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистити графіки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uк</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cos(ф)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>кут(ф)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Кафедра загальної електротехніки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Модель лабораторної роботи РЕЗОНАНС НАПРУГ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Розроблено: вересень 2026 р.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Остання редакція: грудень 2026 р.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Колектив авторів</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ОК</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мова програми; зміниться, коли програму буде запущено знову</source>
        <translation>The program&apos;s language; it changes when the program is started again</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Векторна діаграма</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Частотні характеристики</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Діапазон частот:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f початкова:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Початкова частота, Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f початкова, Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f кінцева:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кінцева частота, Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f кінцева, Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Точок:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кількість точок кривих, від 2 до 100000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кількість точок, від 2 до 100000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вісь частот:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лінійна</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лінійна вісь частот</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Логарифмічна</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Логарифмічна вісь частот</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Резонанс:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Резонанс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Струм I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Напруги Uк, Uс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cos φ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кут φ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Опори Xк, Xс, Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значення кривих під курсором</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>language::LanguageMenu</name>
    <message>
        <source>Мову змінено: вона діятиме, коли програму буде запущено знову.</source>
        <translation>The language is changed: it takes effect when the program is started again.</translation>
    </message>
</context>
</TS>
