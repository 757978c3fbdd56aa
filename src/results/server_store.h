// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results/results_store.h"

#include <QString>
#include <QStringList>

class QSqlError;
class QSqlQuery;

#include <map>
#include <optional>
#include <span>

namespace knight {

// Where a computer room keeps its results: postgresql://user[:password]@host[:port]/database
// [?sslmode=...&host=/socket/folder]. Without a password, libpq looks in ~/.pgpass.
struct ServerAddress {
    QString user;
    QString password;
    QString host;
    int port = 5432;
    QString database;
    QStringList options; // libpq's, as "sslmode=require"

    // The address as a URI, with its password or (as a person may be shown it) without.
    QString uri(bool withPassword = false) const;
};

bool isServerAddress(const QString &location);
// The address, or the reason it is not one (in the language in use).
std::optional<ServerAddress> serverAddress(const QString &location, QString *problem = nullptr);

// The results on a PostgreSQL server: one table for every computer of a room. A pupils'
// computer stores attempts and reads its pupil's best times; the teacher reads the whole table.
// Each call opens the connection again when the last one failed, so that a server started
// again later is reached.
class ServerStore
{
public:
    explicit ServerStore(ServerAddress address);
    ~ServerStore();
    ServerStore(const ServerStore &) = delete;
    ServerStore &operator=(const ServerStore &) = delete;

    const ServerAddress &address() const { return address_; }
    // Null on success, else the reason in the language in use.
    QString record(const Attempt &attempt, bool *added = nullptr);
    ResultsReading read();
    // The pupil's best time at each task solved (task numbered from 1 -> seconds).
    std::optional<std::map<int, int>> bestTimes(const QString &pupil, QString *problem);

    // Made once by the teacher as the database's owner: the table, its versions and the pupils'
    // role. Safe to run again; what it did, line by line, in said.
    QString initialise(QStringList *said);

    // Whether the connection still reaches the server; one that does not is closed, to be
    // made anew by the next call.
    bool alive();
    // The connection's name, open, for QSqlDatabase::database (the live view listens on it).
    QString connection(QString *problem);
    static constexpr char notification[] = "knight_attempts";
    static constexpr char pupilsRole[] = "knight_pupils";
    static constexpr char pupilLogin[] = "knight_pupil";

private:
    QString open();
    QString insert(const Attempt &attempt, bool *added);
    QString failed(QSqlQuery &query, bool inTransaction = false);
    QString problemOf(const QSqlError &error) const;

    ServerAddress address_;
    QString connection_;
    bool opened_ = false;
};

} // namespace knight
