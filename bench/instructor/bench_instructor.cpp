// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// What the instructor's kit costs for a whole stream of students: each
// stage below runs a number of times on a group of 300 and prints its
// median, fastest and slowest run. A stage is a name and a function; the
// works the check reads are written once, before the stages, as 300 work
// files in a temporary folder (each student's own variant done as the lab
// asks), and their group file is kept in memory.
//
//   bench_instructor [--runs N] [--students N] [--save FOLDER]
//                                  default 7 runs, 300 students
// With --save, the cards, the key and the check are also written there as
// PDF, to be looked at.
//
// To time another product of the kit, add a stage to stages().

#include "group/check.h"
#include "group/group.h"
#include "group/tables.h"
#include "instructor/instructor_documents.h"
#include "report/lab_report.h"
#include "student_work.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Setting
{
    int students = 300;
    QString folder;        // the works
    std::string groupFile; // their group's file
    std::vector<std::string> names;
};

struct Stage
{
    const char *name;
    // Runs once and returns the size of what it made, in bytes.
    std::function<std::size_t(const Setting &)> run;
};

group::Group makeGroup(const Setting &s)
{
    const group::MakeResult made = group::makeGroup("ЕП-21", s.names, {}, 20261218);
    if (!made.group) {
        std::fprintf(stderr, "%s\n", made.error.c_str());
        std::exit(1);
    }
    return *made.group;
}

std::vector<Stage> stages()
{
    return {
        {"variants + group file + LMS CSV + key CSV",
         [](const Setting &s) {
             const group::Group g = makeGroup(s);
             return group::write(g).size() + group::csv(group::studentTable(g)).size() +
                    group::csv(group::keyTable(g)).size();
         }},
        {"cards (PDF)",
         [](const Setting &s) {
             return std::size_t(report::pdf(instructor::cardsSheet(makeGroup(s), ",")).size());
         }},
        {"key (PDF)",
         [](const Setting &s) {
             return std::size_t(report::pdf(instructor::keySheet(makeGroup(s), ",")).size());
         }},
        // The goal: under 2 s for 300 students.
        {"variants + cards (PDF) + key (PDF + CSV)",
         [](const Setting &s) {
             const group::Group g = makeGroup(s);
             return std::size_t(report::pdf(instructor::cardsSheet(g, ",")).size() +
                                report::pdf(instructor::keySheet(g, ",")).size()) +
                    group::csv(group::keyTable(g)).size();
         }},
        {"check of the works (group file and works read, checked, table as CSV and text)",
         [](const Setting &s) {
             const group::ReadResult read = group::read(s.groupFile);
             if (!read.group)
                 std::exit(2);
             const group::Group &g = *read.group;
             const std::vector<group::WorkCheck> checks =
                 group::checkWorkFiles(g, {s.folder.toStdString()}, {});
             if (checks.size() != std::size_t(s.students) || !checks.front().error.empty())
                 std::exit(2);
             const group::Table t = group::checkTable(checks, {}, ",");
             return group::csv(t).size() + group::tabSeparated(t, ",").size();
         }},
    };
}

} // namespace

int main(int argc, char *argv[])
{
    // The documents are laid out with fonts: a display is not needed
    // (QT_QPA_PLATFORM=offscreen will do).
    QGuiApplication application(argc, argv);
    int runs = 7;
    Setting setting;
    QString saveIn;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--runs"))
            runs = std::max(1, std::atoi(argv[i + 1]));
        else if (!std::strcmp(argv[i], "--students"))
            setting.students = std::clamp(std::atoi(argv[i + 1]), 1, int(group::maxStudents));
        else if (!std::strcmp(argv[i], "--save"))
            saveIn = QString::fromLocal8Bit(argv[i + 1]);
    }
    for (int i = 1; i <= setting.students; ++i)
        setting.names.push_back("Студент " + std::to_string(i));

    // The students' works, written once.
    QTemporaryDir works;
    setting.folder = works.path();
    const group::Group g = makeGroup(setting);
    setting.groupFile = group::write(g);
    std::size_t workBytes = 0;
    for (const group::Variant &v : g.variants) {
        const std::string bytes = work::write(studentWork(g, v));
        workBytes += bytes.size();
        QFile file(
            QDir(works.path()).filePath(QString("%1.tolvik").arg(v.number, 3, 10, QChar('0'))));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), qint64(bytes.size())) < 0)
            return 1;
    }
    if (!saveIn.isEmpty()) {
        const auto save = [&saveIn](const char *name, const QByteArray &bytes) {
            QFile file(QDir(saveIn).filePath(QString::fromLatin1(name)));
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        const group::Table check = group::checkTable(
            group::checkWorkFiles(g, {setting.folder.toStdString()}, {}), {}, ",");
        if (!save("cards.pdf", report::pdf(instructor::cardsSheet(g, ","))) ||
            !save("key.pdf", report::pdf(instructor::keySheet(g, ","))) ||
            !save("check.pdf",
                  report::pdf(instructor::checkSheet(QString::fromStdString(g.name), check, ","))))
            return 1;
    }
    std::printf("%d students, %d runs of each stage; the works: %zu files, %zu KiB\n",
                setting.students, runs, g.variants.size(), workBytes >> 10);

    for (const Stage &stage : stages()) {
        std::vector<double> times;
        std::size_t size = 0;
        for (int r = 0; r < runs; ++r) {
            QElapsedTimer timer;
            timer.start();
            size = stage.run(setting);
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        std::sort(times.begin(), times.end());
        std::printf("%-82s median %8.1f ms  (%.1f .. %.1f), %zu KiB made\n", stage.name,
                    times[times.size() / 2], times.front(), times.back(), size >> 10);
    }
    return 0;
}
