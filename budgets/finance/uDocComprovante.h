#pragma once

#include "core/uKVORM.h"

#include <QString>

// One receipt file of an account (tb_DocComprovante). The file is copied into the receipts
// folder under a generated name when it is added, and stays there when the row goes.
class TDocComprovante : public TKVORM
{
public:
    int ID = 0;
    int ContaID = 0;
    QString TipoConta; // "CP" or "CR"
    QString NomeOrigem; // the chosen file's name, without folder
    QString NomeAcesso; // stored name: "Comprovante_" + a new lower-case GUID + the chosen file's extension
    QString DescricaoDocumento;

    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();

    // The stored file in the receipts folder; empty when NomeAcesso is no plain file name (a
    // name from the table never reaches outside the folder).
    QString CaminhoArquivo() const;
    // Copies the chosen file into the receipts folder under a new name and answers the receipt
    // for it (description "Comprovante_" + the file's name). False when the copy failed (cause
    // in UltimaFalha()); nothing is then copied.
    static bool Copiar(const QString &Origem, TDocComprovante &Comprovante);
};
