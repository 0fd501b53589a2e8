// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#include "accessibility/control_names.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

#include <span>

namespace accessibility {

namespace {

const char kindProperty[] = "accessibleKind";
const char chartUnitsProperty[] = "accessibleUnits";
const char chartCurvesProperty[] = "accessibleCurves";

struct ControlText
{
    const char *control;
    const char *name = nullptr;        // nullptr: Qt's own (caption, text)
    const char *description = nullptr; // nullptr: the control's hint
    const char *buddy = nullptr;       // the label shown before the control
    Kind kind = Kind::Plain;
};

constexpr const char *coilSchematic =
    "Два вхідні затискачі ліворуч, між ними вольтметр V; у верхньому проводі "
    "амперметр A; праворуч котушка Zк: активний опір Rк над індуктивним опором Xк, "
    "увімкнені послідовно між верхнім і нижнім проводом.";
constexpr const char *circuitSchematic =
    "Вхідна напруга Uвх на двох затискачах ліворуч, між ними вольтметр V1; у верхньому "
    "проводі амперметр A і змінний конденсатор C, до конденсатора приєднано вольтметр V2; "
    "далі котушка Zк: активний опір Rк над індуктивним опором Xк, до котушки приєднано "
    "вольтметр V3.";
constexpr const char *emblem =
    "Синій щит із золотою облямівкою; на ньому світлий круг із червоною синусоїдою і "
    "блискавкою, під кругом витки котушки, у верхніх кутах знаки плюс і мінус.";

constexpr ControlText form1Texts[] = {
    {"Form1", nullptr, nullptr, nullptr, Kind::Window},
    {"PageControl1", "Сторінки лабораторної роботи"},
    // information page
    {"Memo1", "Заклад, факультет і кафедра"},
    {"Memo2", "Назва лабораторної роботи"},
    {"Memo3", "Мета роботи"},
    {"Memo7", "Адреса лабораторії"},
    {"Image2", "Емблема кафедри", emblem},
    {"abcClockLabel1", nullptr, "Поточні дата і час"},
    // coil test
    {"Memo4", "Вказівка до випробування котушки"},
    {"Image1", "Схема випробування котушки", coilSchematic},
    {"Edit1", "Напруга на котушці, змінний струм, В", nullptr, "Label1"},
    {"Edit2", "Струм котушки, змінний струм, А", nullptr, "Label2"},
    {"Edit3", "Частота змінного струму, Гц", nullptr, "Label3"},
    {"Edit4", "Напруга на котушці, постійний струм, В", nullptr, "Label7"},
    {"Edit5", "Струм котушки, постійний струм, А", nullptr, "Label8"},
    {"BitBtn3", "OK: обчислити параметри котушки"},
    // circuit investigation
    {"Memo5", "Вказівка до дослідження резонансу"},
    {"Image3", "Схема лабораторної установки", circuitSchematic},
    {"SpinEdit1", "Вхідна напруга, В", nullptr, "Label13"},
    {"SpinEdit2", "Ємність конденсатора, мкФ", nullptr, "Label14"},
    {"BitBtn4", "OK: обчислити параметри кола"},
    {"Edit6", nullptr, nullptr, nullptr, Kind::Concealed},
    {"Edit7", nullptr, nullptr, nullptr, Kind::Concealed},
    {"Edit8", nullptr, nullptr, nullptr, Kind::Concealed},
    // questions
    {"Memo6", "Контрольні запитання"},
    // settings page
    {"Edit9", nullptr, nullptr, nullptr, Kind::Concealed},
    {"Edit10", nullptr, nullptr, nullptr, Kind::Concealed},
    {"StaticText25", nullptr, nullptr, "Label17"},
    {"SpinEdit3", "Початкова ємність конденсатора, мкФ", nullptr, "Label18"},
    {"SpinEdit4", "Кінцева ємність конденсатора, мкФ", nullptr, "Label21"},
    {"ComboBox1", "Крок зміни ємності, мкФ", nullptr, "Label23"},
    {"Panel4", "Вибір графіків", nullptr, nullptr, Kind::Group},
    {"Panel17", "Зберегти графіки", nullptr, nullptr, Kind::Group},
    {"GroupBox8", "Графік 1: параметри"},
    {"GroupBox9", "Графік 2: параметри"},
    {"GroupBox10", "Графік 3: параметри"},
    {"GroupBox11", "Графік 4: параметри"},
    {"Panel5", "Графік 1: вигляд", nullptr, nullptr, Kind::Group},
    {"Panel6", "Графік 1: фон", nullptr, nullptr, Kind::Group},
    {"Panel7", "Графік 1: режим", nullptr, nullptr, Kind::Group},
    {"Panel8", "Графік 2: вигляд", nullptr, nullptr, Kind::Group},
    {"Panel9", "Графік 2: фон", nullptr, nullptr, Kind::Group},
    {"Panel10", "Графік 2: режим", nullptr, nullptr, Kind::Group},
    {"Panel11", "Графік 3: вигляд", nullptr, nullptr, Kind::Group},
    {"Panel12", "Графік 3: фон", nullptr, nullptr, Kind::Group},
    {"Panel13", "Графік 3: режим", nullptr, nullptr, Kind::Group},
    {"Panel14", "Графік 4: вигляд", nullptr, nullptr, Kind::Group},
    {"Panel15", "Графік 4: фон", nullptr, nullptr, Kind::Group},
    {"Panel16", "Графік 4: режим", nullptr, nullptr, Kind::Group},
    {"Button1", "Графік 1: побудувати"},
    {"Button2", "Графік 2: побудувати"},
    {"Button3", "Графік 3: побудувати"},
    {"Button4", "Графік 4: побудувати"},
    {"SpeedButton1", "Графік 1: копіювати", nullptr, nullptr, Kind::TabFocus},
    {"SpeedButton2", "Графік 2: копіювати", nullptr, nullptr, Kind::TabFocus},
    {"SpeedButton3", "Графік 3: копіювати", nullptr, nullptr, Kind::TabFocus},
    {"SpeedButton4", "Графік 4: копіювати", nullptr, nullptr, Kind::TabFocus},
    // chart pages (a chart's own name is its title)
    {"TabSheet6", "Графік 1: сторінка графіка"},
    {"TabSheet7", "Графік 2: сторінка графіка"},
    {"TabSheet8", "Графік 3: сторінка графіка"},
    {"TabSheet9", "Графік 4: сторінка графіка"},
    {"Panel18", "Колір кривої I: червоний"},
    {"Panel19", "Колір кривої Uк: синій"},
    {"Panel20", "Колір кривої Uс: зелений"},
    {"Panel21", "Колір кривої cos(ф): фіолетовий"},
    {"Panel22", "Колір кривої кут(ф): бірюзовий"},
};

constexpr ControlText form2Texts[] = {
    {"Form2", nullptr, nullptr, nullptr, Kind::Window},
    {"Image1", "Емблема кафедри", emblem},
};

struct ChartText
{
    const char *chart;
    const char *yUnit;
    std::initializer_list<const char *> curves;
};

const ChartText chartTexts[] = {
    {"Chart1", "А", {"I"}},
    {"Chart2", "В", {"Uк", "Uс"}},
    {"Chart3", "", {"cos(ф)"}},
    {"Chart4", "°", {"кут(ф)"}},
};

std::span<const ControlText> tableOf(const QWidget *window)
{
    if (window->objectName() == QLatin1String("Form1"))
        return form1Texts;
    if (window->objectName() == QLatin1String("Form2"))
        return form2Texts;
    return {};
}

QWidget *control(QWidget *window, const char *name)
{
    const QString objectName = QString::fromLatin1(name);
    if (window->objectName() == objectName)
        return window;
    return window->findChild<QWidget *>(objectName);
}

// The hint the control shows: its own, or that of its nearest container.
QString shownHint(const QWidget *w)
{
    for (; w; w = w->parentWidget()) {
        if (!w->toolTip().isEmpty())
            return w->toolTip();
    }
    return {};
}

} // namespace

Kind kindOf(const QObject *control)
{
    return static_cast<Kind>(control->property(kindProperty).toInt());
}

ChartWords chartWordsOf(const QObject *chart)
{
    const QStringList units = chart->property(chartUnitsProperty).toStringList();
    return {units.value(0), units.value(1), chart->property(chartCurvesProperty).toStringList()};
}

void nameControls(QWidget *window)
{
    for (const ControlText &text : tableOf(window)) {
        QWidget *w = control(window, text.control);
        if (!w)
            continue;
        // The kind first: setting a name already makes the interface.
        if (text.kind != Kind::Plain)
            w->setProperty(kindProperty, static_cast<int>(text.kind));
        if (text.name)
            w->setAccessibleName(QString::fromUtf8(text.name));
        if (text.description)
            w->setAccessibleDescription(QString::fromUtf8(text.description));
        else if (text.buddy && w->toolTip().isEmpty())
            w->setAccessibleDescription(shownHint(w));
        if (text.buddy) {
            if (auto *label = window->findChild<QLabel *>(QString::fromLatin1(text.buddy)))
                label->setBuddy(w);
        }
        if (text.kind == Kind::TabFocus)
            w->setFocusPolicy(Qt::TabFocus);
    }
    for (const ChartText &text : chartTexts) {
        QWidget *chart = window->findChild<QWidget *>(QString::fromLatin1(text.chart));
        if (!chart)
            continue;
        QStringList curves;
        for (const char *curve : text.curves)
            curves << QString::fromUtf8(curve);
        chart->setProperty(chartUnitsProperty,
                           QStringList{QString::fromUtf8("мкФ"), QString::fromUtf8(text.yUnit)});
        chart->setProperty(chartCurvesProperty, curves);
    }
}

} // namespace accessibility
