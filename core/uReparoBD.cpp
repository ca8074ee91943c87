/*
 * Takes the safety copy that precedes a database repair and words the outcome for the user.
 * CopiarArquivoReparo builds the copy under a ".parcial" name and renames it once complete, so a
 * copy that fails midway never takes the final name. FigurasReparo turns the recovery report into
 * text lines, and MensagemReparo wraps those in either a success text or a warning that points to
 * the safety copy.
 */
#include "core/uReparoBD.h"

#include "core/uFuncoesSistema.h"
#include "platform/DatabaseFile.h"
#include "platform/DatabaseRecovery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <cerrno>
#include <cstdio>
#include <cstring>

QString PastaCopiaSeguranca()
{
    return DiretorioSistema(dsDocumentos) + QStringLiteral("backup_tavolite");
}

QString NomeCopiaSeguranca(const QDateTime &momento, const QString &arquivoBD)
{
    // Only the part after the last dot counts, so "dados.v2.db" gives ".db"; a name without a dot
    // gets no extension.
    const QString extensao = QFileInfo(arquivoBD).suffix();
    return QStringLiteral("backup_vx_reparar_") + momento.toString(QStringLiteral("yyyyMMdd_HHmmss"))
        + (extensao.isEmpty() ? QString() : QLatin1Char('.') + extensao);
}

bool CopiarArquivoReparo(const QString &origem, const QString &pasta, const QString &nome, QString *erro)
{
    const QString destino = QDir(pasta).filePath(nome);
    const QString parcial = destino + QStringLiteral(".parcial");
    // Runs before the first attempt, between the two attempts and after a failure, so no partial
    // file or side file of one is mixed with the next.
    const auto limpar = [&] {
        QFile::remove(parcial);
        for (const char *const *lado = DatabaseFile::sideSuffixes(); *lado; ++lado)
            QFile::remove(parcial + QLatin1String(*lado));
    };
    limpar();
    QString causa;
    bool ok = DatabaseFile::backupTo(origem, parcial, &causa);
    bool bruta = false;
    // The raw copy is taken only when the file itself fails the check; if the backup failed for
    // another reason, such as a full disk, its error stands.
    if (!ok && DatabaseFile::check(origem) != QLatin1String("ok")) {
        // Too damaged for the engine to read: the bytes as they are, journal included.
        limpar();
        ok = DatabaseFile::copyRaw(origem, parcial, &causa);
        bruta = ok;
    }
    if (ok) {
        // No side file of an older copy of that name may be paired with this one.
        for (const char *const *lado = DatabaseFile::sideSuffixes(); *lado; ++lado)
            QFile::remove(destino + QLatin1String(*lado));
        // Both names are in the same folder, so the rename replaces an older copy in one step.
        ok = ::rename(QFile::encodeName(parcial).constData(), QFile::encodeName(destino).constData()) == 0;
        if (!ok)
            causa = QString::fromLocal8Bit(std::strerror(errno));
        for (const char *const *lado = DatabaseFile::sideSuffixes(); ok && bruta && *lado; ++lado)
            if (QFileInfo::exists(parcial + QLatin1String(*lado)))
                ::rename(QFile::encodeName(parcial + QLatin1String(*lado)).constData(),
                         QFile::encodeName(destino + QLatin1String(*lado)).constData());
    }
    if (!ok) {
        limpar();
        if (erro)
            *erro = QStringLiteral("Não foi possível criar a cópia de segurança \"%1\": %2").arg(destino, causa);
    }
    return ok;
}

static QString Numero(qint64 n)
{
    // The locale is fixed, so 12345 reads "12.345" whatever the system's own settings are.
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(n);
}

QString FigurasReparo(const RecoveryReport &figuras, bool todas)
{
    QStringList linhas;
    for (const RecoveryReport::Table &t : figuras.tables) {
        if (!t.damaged && !(todas && t.rows > 0))
            continue;
        QString linha = QStringLiteral("%1: %2 registro(s) no arquivo reparado").arg(t.name, Numero(t.rows));
        // With lost at 3 the text says 3, or at least 3 when lostUnknown is set; with lost at 0,
        // lostUnknown gives an unknown number and a damaged table without it gives none lost.
        if (t.lost > 0)
            linha += t.lostUnknown ? QStringLiteral(", pelo menos %1 perdido(s)").arg(Numero(t.lost))
                                   : QStringLiteral(", %1 perdido(s)").arg(Numero(t.lost));
        else if (t.lostUnknown)
            linha += QStringLiteral(", perdidos em quantidade desconhecida");
        else if (t.damaged)
            linha += QStringLiteral(", nenhum perdido");
        linhas << linha;
    }
    if (figuras.unassigned > 0)
        linhas << QStringLiteral("%1 registro(s) sem tabela identificada, guardados na tabela %2")
                      .arg(Numero(figuras.unassigned), figuras.unassignedTable);
    return linhas.join(QStringLiteral("\r\n"));
}

QString MensagemReparo(const RecoveryReport &figuras, const QString &copia)
{
    const QString sucesso = QStringLiteral(
        "O processo da recuperação da base de dados foi concluída com sucesso. O sistema deverá ser reiniciado");
    const QString lista = FigurasReparo(figuras, false);
    // A complete recovery can still have a list: damaged tables whose rows were all saved.
    if (figuras.complete())
        return lista.isEmpty() ? sucesso : sucesso + QStringLiteral("\r\n\r\nNenhum registro foi perdido:\r\n") + lista;
    return QStringLiteral("A recuperação da base de dados foi concluída, mas nem todos os registros puderam ser "
                          "recuperados:\r\n")
        + lista
        + QStringLiteral("\r\n\r\nRecomenda-se restaurar o último backup. A cópia de segurança do banco de dados, "
                         "feita antes da reparação, está em \"%1\".\r\n\r\nO sistema deverá ser reiniciado")
              .arg(QDir::toNativeSeparators(copia));
}
