// SPDX-License-Identifier: GPL-3.0-or-later
// A computer room's results on a real PostgreSQL server, started for these tests by
// server_store.sh: made ready by the teacher (twice), written by twenty programs at once, read
// by the pupils' role only as best times, through a server stopped and started again, reached
// with a wrong password or host, imported twice, and watched live in "Класът".
#include "app/features/class_view.h"
#include "language/language.h"
#include "results/csv_import.h"
#include "results/server_store.h"
#include "tasks/task_list.h"
#include "writers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <algorithm>
#include <array>
#include <map>
#include <set>

using namespace knight;
using namespace Qt::StringLiterals;

namespace {

const QDateTime when = test::writtenFrom;

Attempt attemptOf(const QString &pupil, int i)
{
    Attempt attempt = test::writtenAttempt({}, i);
    attempt.pupil = pupil;
    return attempt;
}

QString teacher()
{
    return qEnvironmentVariable("KNIGHT_TEST_SERVER");
}

QString withUser(const QString &user, const QString &password)
{
    QString uri = teacher();
    return uri.replace(u"teacher:teacher-secret@"_s, user + u':' + password + u'@');
}

struct Run {
    int status = -1;
    QString out;
    QString err;
};

Run program(const QStringList &arguments, const QString &input = {}, const QString &shell = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"LANGUAGE"_s, u"bg"_s);
    process.setProcessEnvironment(environment);
    if (shell.isEmpty())
        process.start(qEnvironmentVariable("KNIGHT_PROGRAM"), QStringList{u"--lang"_s, u"bg"_s} + arguments);
    else
        process.start(shell, arguments);
    process.write(input.toUtf8());
    process.closeWriteChannel();
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

void serverControl(const char *variable)
{
    QProcess shell;
    shell.start(u"sh"_s, {u"-c"_s, qEnvironmentVariable(variable)});
    QVERIFY(shell.waitForFinished(60000));
    QCOMPARE(shell.exitCode(), 0);
}

// How many rows the teacher sees, and whether each id is there once.
std::vector<Attempt> stored()
{
    return ResultsStore(teacher()).read().attempts;
}

} // namespace

class ServerStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void addressesAreReadAsLibpqReadsThem_data();
    void addressesAreReadAsLibpqReadsThem();
    void thePupilsRoleMayOnlyStoreAndReadBestTimes_data();
    void thePupilsRoleMayOnlyStoreAndReadBestTimes();
    void twentyProgramsAtOnceLoseNothing();
    void aServerStoppedMidLessonLosesNothing();
    void aWrongPasswordOrHostIsOneLine_data();
    void aWrongPasswordOrHostIsOneLine();
    void importingTwiceAddsOnce_data();
    void importingTwiceAddsOnce();
    void theClassTableFollowsAnotherComputer();
    void anAttemptStoredOnTheServerAndInAFile();

private:
    QTemporaryDir home_;
    QString pupil_;
};

void ServerStoreTest::initTestCase()
{
    QVERIFY2(!teacher().isEmpty(), "run through server_store.sh, which starts the server");
    qputenv("XDG_DATA_HOME", QFile::encodeName(home_.filePath(u"data"_s)));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(u"config"_s)));
    // Before it is made ready, a store says what to do.
    const QString early = ResultsStore(teacher()).record(attemptOf(u"early"_s, 1));
    QVERIFY2(early.contains(u"--init-store"_s), qPrintable(early));
    // Before the pupils' role exists, an owner who may not make roles is told so, and nothing is left half made.
    const QString owner = withUser(u"owner"_s, u"owner-secret"_s).replace(u"/klas"_s, u"/spare"_s);
    const Run noRoles = program({u"--init-store"_s, u"--store"_s, owner});
    QCOMPARE(noRoles.status, 1);
    QVERIFY2(noRoles.err.contains(u"потребителят owner няма право"_s), qPrintable(noRoles.err));
    QVERIFY(ResultsStore(owner).read().problem.contains(u"още не е подготвена"_s));
    const Run first = program({u"--init-store"_s, u"--store"_s, teacher()});
    QVERIFY2(first.status == 0, qPrintable(u"%1: %2"_s.arg(first.status).arg(first.err)));
    QVERIFY(first.out.contains(u"подготвена до версия 1"_s));
    const qsizetype at = first.out.indexOf(u"store=\""_s);
    QVERIFY(at >= 0);
    pupil_ = first.out.mid(at + 7).section(u'"', 0, 0);
    QVERIFY(pupil_.startsWith(u"postgresql://knight_pupil:"_s));
    // Safe to run again: nothing changed, the pupils' password kept.
    const Run second = program({u"--init-store"_s, u"--store"_s, teacher()});
    QCOMPARE(second.status, 0);
    QVERIFY(second.out.contains(u"вече е подготвена (версия 1)"_s));
    QVERIFY(second.out.contains(u"паролата ѝ не е променена"_s));
    QVERIFY(!second.out.contains(u"store="_s));
    // Its lines sent into a pipe nobody reads: said in one line, exit 1, not a death by SIGPIPE.
    const Run piped = program({u"-c"_s, u"set -o pipefail; \"$0\" --lang bg --init-store --store \"$1\" | { exec <&-; }"_s,
                               qEnvironmentVariable("KNIGHT_PROGRAM"), teacher()},
                              {}, u"bash"_s);
    QCOMPARE(piped.status, 1);
    QVERIFY2(piped.err.contains(u"в стандартния изход не може да се пише"_s), qPrintable(piped.err));
    // The pupils may not make it ready (nor change it): one line, exit 1.
    const Run pupil = program({u"--init-store"_s, u"--store"_s, pupil_});
    QCOMPARE(pupil.status, 1);
    QVERIFY2(pupil.err.contains(u"не е подготвена: потребителят knight_pupil няма право"_s), qPrintable(pupil.err));
    QCOMPARE(pupil.err.count(u'\n'), 1);
    // A store that is no server is refused as bad input.
    QCOMPARE(program({u"--init-store"_s, u"--store"_s, home_.filePath(u"r.sqlite"_s)}).status, 2);
}

void ServerStoreTest::addressesAreReadAsLibpqReadsThem_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("options");
    QTest::newRow("plain") << u"postgresql://ana@school/klas"_s << u"school"_s << 5432 << u"ana"_s << QString() << u"klas"_s << QString();
    QTest::newRow("all") << u"postgres://ana:p%40ss@10.0.0.5:6000/klas?sslmode=require"_s << u"10.0.0.5"_s << 6000
                         << u"ana"_s << u"p@ss"_s << u"klas"_s << u"sslmode=require"_s;
    QTest::newRow("socket") << u"postgresql://ana@/klas?host=/run/pg&port=5439"_s << u"/run/pg"_s << 5439 << u"ana"_s
                            << QString() << u"klas"_s << QString();
    for (const char *wrong : {"postgresql://school/klas", "postgresql://ana@school/", "postgresql://ana@/klas",
                              "postgresql://ana@school/klas?port=x", "mysql://ana@school/klas",
                              "postgresql://ana@school/klas?a=b c"})
        QTest::newRow(wrong) << QString::fromUtf8(wrong) << QString() << 0 << QString() << QString() << QString() << QString();
}

void ServerStoreTest::addressesAreReadAsLibpqReadsThem()
{
    QFETCH(QString, uri);
    QFETCH(QString, host);
    QString problem;
    const std::optional<ServerAddress> address = serverAddress(uri, &problem);
    QCOMPARE(address.has_value(), !host.isEmpty());
    if (!address) {
        QVERIFY(problem.contains(uri));
        return;
    }
    QCOMPARE(address->host, host);
    QTEST(address->port, "port");
    QTEST(address->user, "user");
    QTEST(address->password, "password");
    QTEST(address->database, "database");
    QTEST(address->options.join(u';'), "options");
    // Written out and read again, it is the same address; shown, it keeps its password to itself.
    const std::optional<ServerAddress> again = serverAddress(address->uri(true));
    QVERIFY(again);
    QCOMPARE(std::tie(again->host, again->port, again->user, again->password, again->database, again->options),
             std::tie(address->host, address->port, address->user, address->password, address->database, address->options));
    QVERIFY(address->password.isEmpty() || !address->uri().contains(address->password));
}

void ServerStoreTest::thePupilsRoleMayOnlyStoreAndReadBestTimes_data()
{
    QTest::addColumn<QString>("statement");
    for (const char *statement :
         {"SELECT * FROM attempts", "SELECT count(*) FROM attempts", "UPDATE attempts SET seconds = 1",
          "DELETE FROM attempts", "TRUNCATE attempts", "SELECT * FROM knight_store", "UPDATE knight_store SET version = 9",
          "DELETE FROM knight_store", "INSERT INTO knight_store VALUES (9)", "DROP TABLE attempts",
          "ALTER TABLE attempts ADD COLUMN x integer", "CREATE TABLE mine (x integer)",
          "INSERT INTO attempts (pupil, task, outcome, seconds, take_backs, hints, verdicts, finished, uid) VALUES "
          "('x', 1, 0, 1, 0, 0, 0, now(), gen_random_uuid()) RETURNING seconds"})
        QTest::newRow(statement) << QString::fromUtf8(statement);
}

void ServerStoreTest::thePupilsRoleMayOnlyStoreAndReadBestTimes()
{
    QFETCH(QString, statement);
    ResultsStore store(pupil_);
    const QString problem = store.record(attemptOf(u"Пламен"_s, 3));
    QVERIFY2(problem.isNull(), qPrintable(problem));
    Attempt faster = attemptOf(u"Пламен"_s, 3);
    faster.seconds = 20;
    QVERIFY(store.record(faster).isNull());
    std::vector<int> expected(lessonTasks().size(), -1);
    expected[3] = 20;
    QCOMPARE(store.bestTimes(u"Пламен"_s, lessonTasks().size()), expected);
    QVERIFY(store.read().problem.contains(u"няма право"_s));

    const ServerAddress address = *serverAddress(pupil_);
    QSqlDatabase raw = QSqlDatabase::addDatabase(u"QPSQL"_s, u"raw"_s);
    raw.setHostName(address.host);
    raw.setDatabaseName(address.database);
    raw.setUserName(address.user);
    raw.setPassword(address.password);
    QVERIFY2(raw.open(), qPrintable(raw.lastError().text()));
    {
        QSqlQuery query(raw);
        QVERIFY(!query.exec(statement));
        QCOMPARE(query.lastError().nativeErrorCode(), u"42501"_s);
    }
    raw.close();
    raw = {};
    QSqlDatabase::removeDatabase(u"raw"_s);
}

void ServerStoreTest::twentyProgramsAtOnceLoseNothing()
{
    const std::size_t before = stored().size();
    constexpr int programs = 20, each = 100;
    test::waitForWriters(test::startWriters(pupil_, programs, each, u"computer %1, pupil "_s), 180000);
    if (QTest::currentTestFailed())
        return;
    const std::vector<Attempt> rows = stored();
    QCOMPARE(rows.size(), before + programs * each);
    std::set<QString> ids, pupils;
    for (const Attempt &row : rows) {
        ids.insert(row.id);
        if (row.pupil.startsWith(u"computer "_s))
            pupils.insert(row.pupil);
    }
    QCOMPARE(ids.size(), rows.size());
    QCOMPARE(pupils.size(), std::size_t(programs * each));
}

// Attempts finished while the server is down wait on this computer, said once as waiting for
// the server; each arrives once when it is back, at the next attempt.
void ServerStoreTest::aServerStoppedMidLessonLosesNothing()
{
    ResultsStore store(pupil_);
    std::vector<Attempt> attempts;
    for (int i = 0; i < 12; ++i)
        attempts.push_back(attemptOf(u"Ралица"_s, i));
    for (int i = 0; i < 4; ++i)
        QVERIFY(store.deliver(attempts[std::size_t(i)]).problem.isNull());
    serverControl("KNIGHT_TEST_SERVER_STOP");
    for (int i = 4; i < 8; ++i) {
        const ResultsStore::Delivery delivery = store.deliver(attempts[std::size_t(i)]);
        QVERIFY2(delivery.problem.contains(u"не отговаря"_s), qPrintable(delivery.problem));
        QCOMPARE(delivery.waiting, i - 3);
    }
    QString unread;
    QCOMPARE(store.bestTimes(u"Ралица"_s, 3, &unread), std::vector<int>(3, -1));
    QVERIFY(unread.contains(u"не отговаря"_s));
    serverControl("KNIGHT_TEST_SERVER_START");
    const ResultsStore::Delivery back = store.deliver(attempts[8]);
    QVERIFY2(back.problem.isNull(), qPrintable(back.problem));
    QCOMPARE(back.delivered, 4);
    QCOMPARE(back.waiting, 0);
    // A server restarted between two attempts is reached again at once: nothing waits.
    serverControl("KNIGHT_TEST_SERVER_STOP");
    serverControl("KNIGHT_TEST_SERVER_START");
    for (int i = 9; i < 12; ++i) {
        const ResultsStore::Delivery delivery = store.deliver(attempts[std::size_t(i)]);
        QVERIFY2(delivery.problem.isNull(), qPrintable(delivery.problem));
        QCOMPARE(delivery.waiting, 0);
    }
    // One delivered twice (the program killed before it knew) is still one row.
    QVERIFY(store.deliver(attempts[11]).problem.isNull());
    // Each arrived once, and whole: every field read back as it was stored.
    std::multimap<QString, Attempt> rows;
    for (const Attempt &row : stored())
        rows.emplace(row.id, row);
    for (const Attempt &attempt : attempts) {
        QCOMPARE(rows.count(attempt.id), std::size_t(1));
        QCOMPARE(rows.find(attempt.id)->second, attempt);
    }
}

void ServerStoreTest::aWrongPasswordOrHostIsOneLine_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QString>("cause");
    QTest::newRow("password") << withUser(u"teacher"_s, u"wrong"_s) << u"не прие потребителя teacher"_s;
    QTest::newRow("user") << withUser(u"nobody_here"_s, u"x"_s) << u"не прие потребителя nobody_here"_s;
    QTest::newRow("host") << u"postgresql://teacher:x@no-such-host.invalid/klas"_s << u"не е намерен"_s;
    QTest::newRow("database") << QString(teacher()).replace(u"/klas"_s, u"/other"_s) << u"няма база данни other"_s;
    QTest::newRow("address") << u"postgresql://teacher@/klas"_s << u"не е адрес на сървър"_s;
}

void ServerStoreTest::aWrongPasswordOrHostIsOneLine()
{
    QFETCH(QString, uri);
    QFETCH(QString, cause);
    const std::size_t before = stored().size();
    for (const QStringList &arguments : {QStringList{u"--results"_s, u"-"_s}, QStringList{u"--import-results"_s, u"-"_s}}) {
        const QString csv = QString::fromUtf8(resultsCsv({attemptOf(u"Иво"_s, 1)}, Language::Bulgarian));
        const Run run = program(arguments + QStringList{u"--store"_s, uri}, csv);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err.count(u'\n'), 1);
        QVERIFY2(run.err.contains(cause), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
    }
    QCOMPARE(stored().size(), before);
}

void ServerStoreTest::importingTwiceAddsOnce_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("bg") << Language::Bulgarian;
    QTest::newRow("en") << Language::English;
}

void ServerStoreTest::importingTwiceAddsOnce()
{
    QFETCH(Language, language);
    Translations translations;
    translations.use(language);
    std::vector<Attempt> attempts;
    for (int i = 0; i < 30; ++i) {
        Attempt attempt = attemptOf(u"=Внесен %1, \"ред\""_s.arg(i), i);
        // An export from before attempts had ids.
        if (i % 5 == 0)
            attempt.id.clear();
        attempts.push_back(attempt);
    }
    const QByteArray csv = resultsCsv(attempts, language);
    translations.use(Language::Bulgarian);
    // Read back as written: every field but the id (made where there was none).
    const CsvImport read = attemptsOfCsv(csv);
    QVERIFY2(read.problem.isNull(), qPrintable(read.problem));
    QCOMPARE(read.attempts.size(), attempts.size());
    // Saved again by a spreadsheet that writes no byte-order mark and quotes the header: read the same.
    QByteArray bare = csv.mid(3);
    const qsizetype headerEnd = bare.indexOf(language == Language::Bulgarian ? ';' : ',');
    bare = '"' + bare.left(headerEnd) + '"' + bare.mid(headerEnd);
    QCOMPARE(attemptsOfCsv(bare).attempts, read.attempts);
    for (std::size_t i = 0; i < attempts.size(); ++i) {
        Attempt expected = attempts[i];
        expected.finished = expected.finished.toLocalTime();
        if (expected.id.isEmpty())
            expected.id = read.attempts[i].id;
        QCOMPARE(read.attempts[i], expected);
    }
    QTemporaryDir dir;
    QFile file(dir.filePath(u"class.csv"_s));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size());
    file.close();
    const std::size_t before = stored().size();
    const Run first = program({u"--import-results"_s, file.fileName(), u"--store"_s, teacher()});
    QVERIFY2(first.status == 0, qPrintable(u"%1: %2"_s.arg(first.status).arg(first.err)));
    QVERIFY(first.out.contains(u"нови опити: 30, вече записани: 0"_s));
    const Run second = program({u"--import-results"_s, file.fileName(), u"--store"_s, teacher()});
    QCOMPARE(second.status, 0);
    QVERIFY(second.out.contains(u"нови опити: 0, вече записани: 30"_s));
    QCOMPARE(stored().size(), before + attempts.size());
    // A row that is not an attempt refuses the file, naming its line; nothing is added.
    QVERIFY(file.open(QIODevice::Append) && file.write("x;y\r\n") > 0);
    file.close();
    const Run broken = program({u"--import-results"_s, file.fileName(), u"--store"_s, teacher()});
    QCOMPARE(broken.status, 1);
    QVERIFY2(broken.err.contains(u"ред 32"_s), qPrintable(broken.err));
    QCOMPARE(stored().size(), before + attempts.size());
}

void ServerStoreTest::theClassTableFollowsAnotherComputer()
{
    // On a dark desktop too, the view keeps the projector's colours.
    const QPalette desktop = QApplication::palette();
    QPalette dark = desktop;
    for (const auto &[role, colour] : {std::pair{QPalette::Window, Qt::black}, std::pair{QPalette::Base, Qt::black},
                                       std::pair{QPalette::WindowText, Qt::white}, std::pair{QPalette::Text, Qt::white}})
        dark.setColor(role, colour);
    QApplication::setPalette(dark);
    const auto restore = qScopeGuard([&desktop] { QApplication::setPalette(desktop); });
    ResultsStore store(teacher());
    ClassView view(store, nullptr);
    view.show();
    const auto cellOf = [&view](const QString &pupil, int task) {
        const qsizetype row = view.shown().pupils.indexOf(pupil);
        return row < 0 ? QString() : view.table()->item(int(row), task - 1)->text();
    };
    QCOMPARE(cellOf(u"Живко"_s, 2), QString());
    const QString longName = u"Александра Константинова-Димитрова"_s;
    QElapsedTimer clock;
    clock.start();
    const Run other = program({u"--import-results"_s, u"-"_s, u"--store"_s, pupil_},
                              QString::fromUtf8(resultsCsv({{u"Живко"_s, 2, Outcome::Solved, 75, 0, 0, 0, when, 0,
                                                             QUuid::createUuid().toString(QUuid::WithoutBraces)},
                                                            attemptOf(longName, 4)},
                                                           Language::Bulgarian)));
    QCOMPARE(other.status, 0);
    QTRY_COMPARE_WITH_TIMEOUT(cellOf(u"Живко"_s, 2), u"1:15"_s, 2000);
    // In the projector view's colours.
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base})
        QCOMPARE(view.palette().color(role), QColor(255, 255, 255));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
        QCOMPARE(view.palette().color(role), QColor(0, 0, 0));
    // A grid of equal columns, within the screen, the long names shortened and whole in a tooltip.
    for (int column = 1; column < view.table()->columnCount(); ++column)
        QCOMPARE(view.table()->columnWidth(column), view.table()->columnWidth(0));
    QVERIFY(view.sizeHint().width() <= view.screen()->availableGeometry().width());
    for (int row = 0; row < view.table()->rowCount(); ++row) {
        const QTableWidgetItem *name = view.table()->verticalHeaderItem(row);
        QCOMPARE(name->toolTip(), view.shown().pupils[row]);
        QVERIFY(name->text().size() <= 24);
    }
    QCOMPARE(view.table()->verticalHeaderItem(int(view.shown().pupils.indexOf(longName)))->text(),
             longName.left(23) + QChar(0x2026));
    qInfo("class-table-delay ms=%lld (another program started, its attempt stored, the table shown)", clock.elapsed());
    // Its polls ask the connection and leave a listening one alone: the table is read when
    // the server tells, not at every poll.
    const QTableWidgetItem *read = view.table()->item(0, 0);
    QTest::qWait(3500);
    QCOMPARE(view.table()->item(0, 0), read);
    // The server restarted: the view finds it again and follows the next attempt.
    serverControl("KNIGHT_TEST_SERVER_STOP");
    serverControl("KNIGHT_TEST_SERVER_START");
    QVERIFY(ResultsStore(pupil_).record({u"Живко"_s, 3, Outcome::Solved, 61, 0, 0, 0, when, 0, QUuid::createUuid().toString(QUuid::WithoutBraces)})
                .isNull());
    QTRY_COMPARE_WITH_TIMEOUT(cellOf(u"Живко"_s, 3), u"1:01"_s, 8000);
}

// Timed in one run for scripts/bench, which reads the ratio; the rows are checked as everywhere.
void ServerStoreTest::anAttemptStoredOnTheServerAndInAFile()
{
    const int count = std::max(5, qEnvironmentVariableIntValue("KNIGHT_BENCH_ATTEMPTS"));
    QTemporaryDir dir;
    ResultsStore file(dir.filePath(u"results.sqlite"_s));
    ResultsStore server(pupil_);
    std::array<qint64, 2> medians{};
    for (ResultsStore *store : {&file, &server}) {
        std::vector<qint64> times;
        for (int i = 0; i < count; ++i) {
            QElapsedTimer clock;
            clock.start();
            bool added = false;
            QVERIFY(store->record(attemptOf(u"Тодор"_s, i), &added).isNull());
            times.push_back(clock.nsecsElapsed());
            QVERIFY(added);
        }
        std::sort(times.begin(), times.end());
        medians[store == &server] = times[times.size() / 2];
    }
    QCOMPARE(file.read().attempts.size(), std::size_t(count));
    qInfo("stored-attempt file_ns=%lld server_ns=%lld server/file=%.2f", medians[0], medians[1],
          double(medians[1]) / double(medians[0]));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (const std::optional<int> written = test::writerMain(argc, argv))
        return *written;
    ServerStoreTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "server_store_test.moc"
