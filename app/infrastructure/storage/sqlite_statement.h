#pragma once

#include <QByteArrayView>
#include <QString>

class SqliteDatabase;
struct sqlite3_stmt;

// A prepared statement of fixed SQL text, run many times with bound parameters.
class SqliteStatement {
public:
    // One execution: parameters bound in order, rows stepped through, and the statement reset
    // when the execution ends, so that no read stays open.
    class Run {
    public:
        explicit Run(SqliteStatement& statement) : statement_(statement) {}
        ~Run();
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;

        Run& bind(const QString& text);
        Run& bind(QByteArrayView blob);
        // True while a row is ready; false when the statement is done.
        bool next();
        QString text(int column) const;
        // Valid until the next step.
        QByteArrayView blob(int column) const;

    private:
        SqliteStatement& statement_;
        int parameter_ = 0;
    };

    SqliteStatement(SqliteDatabase& database, const char* sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    Run run() { return Run(*this); }

private:
    SqliteDatabase& database_;
    sqlite3_stmt* statement_ = nullptr;
    QString sql_;
};
