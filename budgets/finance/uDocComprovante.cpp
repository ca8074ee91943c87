/*
 * Maps a receipt row to its table and ties it to its stored file. Copiar brings a chosen file into
 * the receipts folder and fills a receipt in memory; CaminhoArquivo later rebuilds the path from
 * the stored name. Both apply the same name test, so a copy whose path would come back empty is
 * refused at once.
 */
#include "budgets/finance/uDocComprovante.h"

#include "core/uErros.h"
#include "core/uFuncoesSistema.h"
#include "core/uLog.h"

#include <QFile>
#include <QFileInfo>

KVORM_REGISTRAR_ENTIDADE(TDocComprovante)

const TEntidade &TDocComprovante::Definicao()
{
    static const TEntidade d
        = TEntidade::Classe<TDocComprovante>(QStringLiteral("TDocComprovante"))
              .Tabela(QStringLiteral("tb_DocComprovante"), QStringLiteral("ID"))
              .Campo(QStringLiteral("ID"), &TDocComprovante::ID, QStringLiteral("ID"))
              .Campo(QStringLiteral("ContaID"), &TDocComprovante::ContaID, QStringLiteral("contaID"))
              .Campo(QStringLiteral("TipoConta"), &TDocComprovante::TipoConta, QStringLiteral("tipoConta"))
              .Campo(QStringLiteral("NomeOrigem"), &TDocComprovante::NomeOrigem, QStringLiteral("nomeOrigem"))
              .Campo(QStringLiteral("NomeAcesso"), &TDocComprovante::NomeAcesso, QStringLiteral("nomeAcesso"))
              .Campo(QStringLiteral("DescricaoDocumento"), &TDocComprovante::DescricaoDocumento,
                     QStringLiteral("descricaoDocumento"));
    return d;
}

QString TDocComprovante::CaminhoArquivo() const
{
    const QString pasta = DiretorioSistema(dsComprovante);
    // Without a folder the bare name would be taken as relative to the working directory.
    if (pasta.isEmpty() || !NomeSimples(NomeAcesso))
        return QString();
    return pasta + NomeAcesso;
}

bool TDocComprovante::Copiar(const QString &Origem, TDocComprovante &Comprovante)
{
    QString nome;
    if (!CopiarAnexo(Origem, QLatin1String(PrefixoComprovante), dsComprovante, nome))
        return false;
    // An extension with a backslash would make a name the receipt could not be opened by.
    if (!NomeSimples(nome)) {
        // The copy already exists here; left behind, it would be a file that no receipt names.
        QFile::remove(DiretorioSistema(dsComprovante) + nome);
        RegistrarFalha(lcFinance(), QStringLiteral("Cópia de %1").arg(Origem),
                       QStringLiteral("a extensão do arquivo não serve a um nome de arquivo"));
        return false;
    }
    // Up to here the caller's receipt is untouched. ContaID and TipoConta stay unset, for the
    // caller to fill before storing the row.
    Comprovante = TDocComprovante();
    Comprovante.NomeOrigem = QFileInfo(Origem).fileName();
    Comprovante.NomeAcesso = nome;
    Comprovante.DescricaoDocumento = QLatin1String(PrefixoComprovante) + Comprovante.NomeOrigem;
    return true;
}
