#pragma once

#include "core/uContaBancariaMontadora.h"
#include "core/uDocDigitalizadoMontadora.h"
#include "core/uFuncoes.h"
#include "core/uKVORM.h"
#include "core/uTelefoneMontadora.h"

#include <QDate>
#include <QString>
#include <QVector>

// The own company, the assembler of boards and panels: one row in use (UnicoID), kept by the
// company form and read by the settings dialog's header and the transport labels.
class TMontadoraQD : public TKVORM
{
public:
    int ID = 0;
    QDate DataCadastro = DataZero();
    QString NomeFantasia;
    QString RazaoSocial;
    QString CNPJ;
    QString InscricaoMunicipal;
    QString InscricaoEstadual;
    QString RespNome;
    QString RespEmail;
    int RespCargoID = 0; // tb_Profissao
    QString RespDD;
    int RespOperadoraID = 0; // tb_Operadora
    int RespTipoTelefoneID = 0; // tb_Tipo_Telefone
    QString RespTelefone;
    QString RespObs;
    QString Observacao;
    int EnderecoID = 0; // tb_Endereco
    QString NumeroEndereco;
    QString ComplementoEndereco;
    QString Site;
    QString Email;
    QString Facebook;
    QString Skype;

    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();
};

// The company's child rows as the company form holds them; every row belongs to the one company.
struct TSatelitesMontadora
{
    QVector<TTelefoneMontadora> Telefones;
    QVector<TContaBancariaMontadora> Contas;
    QVector<TDocDigitalizadoMontadora> Documentos;
};

// Stores the company (inserted when its ID is 0, else updated with every column) and replaces
// its phones, accounts and documents by the rows given, in one transaction: all of it or none.
// The new row's key goes into empresa.ID. False with the cause in UltimaFalha() (uErros.h).
bool GravarMontadora(TMontadoraQD &empresa, const TSatelitesMontadora &satelites);
