#pragma once

#include "core/uKVMsgBox.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// Every message box call of a test, in order.
struct MsgRegistrada
{
    QString titulo;
    QString mensagem;
    TCVTipoMsg tipo;
};

// Answers message boxes from a script. OK-only kinds are answered msgROK when nothing is
// scripted; an unscripted question fails the running test and answers Cancel (or No).
class RespondedorRoteiro : public IRespondedorMsg
{
public:
    TCVMsgResult Responder(const QString &titulo, const QString &mensagem, TCVTipoMsg tipo) override;

    void Responder(TCVMsgResult resposta) { roteiro << resposta; }
    void Limpar();
    QList<MsgRegistrada> chamadas;
    QList<TCVMsgResult> roteiro;
    QStringList Textos() const;
};

RespondedorRoteiro &Respostas();

// A data folder of its own for one test: XDG folders, the settings and (optionally) a new
// database opened as "BD".
class PastaTeste
{
public:
    explicit PastaTeste(bool comBanco = true);
    ~PastaTeste();
    QString caminho() const { return m_dir.path(); }
    QString arquivoBanco() const;

private:
    QTemporaryDir m_dir;
};

// Writes a file that is no Tavolite database: "estrangeiro" (another program's SQLite file with
// a tb_BDVersion table), "texto" (plain bytes), "danificado" (a copy of a Tavolite file,
// given as base, with its header overwritten) or "vazio". False when it could not be written.
bool EscreverArquivoNaoTavolite(const QString &arquivo, const QString &tipo, const QString &base = QString());

// The connection "BD" of the running test, one value of a query of the test's own (invalid
// without rows) and the rows of a table that match a condition.
class Database;
Database &BDTeste();
QVariant ValorSQL(const QString &sql);
int ContarLinhas(const QString &tabela, const QString &onde = QStringLiteral("1"));

// Folder where tests leave screenshots and PDFs for people to look at.
QString PastaSaidaTestes();

// Sets the process up as the program does (locale, isolated XDG folders, scripted answers).
void PrepararProcessoTeste();

#define TAVOLITE_TEST_MAIN(TestObject)                                                                                 \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        PrepararProcessoTeste();                                                                                       \
        TAplicacao app(argc, argv);                                                                                    \
        TKVMsgBox::DefinirRespondedor(&Respostas());                                                                   \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }

#include "core/uAplicacao.h"
