#pragma once

#include "core/uKVORM.h"

#include <QString>

// What a payable and a receivable share: every column but the person's, which is the
// beneficiary of a payable and the payer of a receivable. Each kind declares its own table.
class TContaFinanceira : public TKVORM
{
public:
    int ID = 0;
    int DescricaoID = 0; // tb_Descricao_Contas
    QString Referencia;
    double Valor = 0; // the sum of the installments, in currency units
    QString Observacao;
    QString OrcamentoNumero; // "Pedido Nº", free text
    QString NotaFiscalNumero;

    virtual int PessoaID() const = 0;
    virtual void DefinirPessoaID(int ID) = 0;

protected:
    // The declaration of a kind: its table and its person's member and column, between the
    // value and the observation as the table orders them.
    template<class T>
    static TEntidade::Construtor<T> Declarar(const QString &classe, const QString &tabela, const QString &pessoa,
                                             int T::*membroPessoa, const QString &colunaPessoa)
    {
        return TEntidade::Classe<T>(classe)
            .Tabela(tabela, QStringLiteral("ID"))
            .Campo(QStringLiteral("ID"), &TContaFinanceira::ID, QStringLiteral("ID"))
            .Campo(QStringLiteral("DescricaoID"), &TContaFinanceira::DescricaoID, QStringLiteral("descricaoID"))
            .Campo(QStringLiteral("Referencia"), &TContaFinanceira::Referencia, QStringLiteral("referencia"))
            .Campo(QStringLiteral("Valor"), &TContaFinanceira::Valor, QStringLiteral("valor"))
            .Campo(pessoa, membroPessoa, colunaPessoa)
            .Campo(QStringLiteral("Observacao"), &TContaFinanceira::Observacao, QStringLiteral("observacaoConta"))
            .Campo(QStringLiteral("OrcamentoNumero"), &TContaFinanceira::OrcamentoNumero, QStringLiteral("orcamentoN"))
            .Campo(QStringLiteral("NotaFiscalNumero"), &TContaFinanceira::NotaFiscalNumero,
                   QStringLiteral("notaFiscalN"));
    }
};
