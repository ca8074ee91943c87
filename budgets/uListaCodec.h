#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The lists kept in one text column: rows joined by ";" (none after the last), fields by "|",
// numbers with the decimal comma and no grouping. Nothing is escaped, so the encoder strips
// ";" and "|" from every field, and the decoder skips a row that does not read back.
namespace TListaCodec {

QString Codificar(const QList<QStringList> &Linhas);
// The rows of exactly QtdeCampos fields; an empty text has none. Completa (when given) tells
// whether every row was read.
QList<QStringList> Decodificar(const QString &Texto, int QtdeCampos, bool *Completa = nullptr);
// A field as it may be stored: without ";" and "|".
QString Campo(const QString &Texto);
QString Numero(double Valor);
// False (Valor untouched) for a text that is no number.
bool LerNumero(const QString &Texto, double &Valor);
bool LerInteiro(const QString &Texto, int &Valor);

} // namespace TListaCodec

// custoAdicional: item number, description, percent, value.
struct TCustoAdicional
{
    int Item = 0;
    QString Descricao;
    double Porcentagem = 0;
    double Valor = 0;
    bool operator==(const TCustoAdicional &) const = default;
};

// topicoCustom: topic title, topic value.
struct TTopicoCustom
{
    QString Titulo;
    QString Valor;
    bool operator==(const TTopicoCustom &) const = default;
};

// imgFotos: photo description, stored file name ("Foto_" + GUID + extension).
struct TFotoMontagem
{
    QString Descricao;
    QString Arquivo;
    bool operator==(const TFotoMontagem &) const = default;
};

// descricaoCircuitos: circuit, description, font size.
struct TCircuito
{
    QString Circuito;
    QString Descricao;
    int TamanhoFonte = 0;
    bool operator==(const TCircuito &) const = default;
};

// The decoders skip a row that does not read back; Completa (when given) is false then, so the
// caller can keep the stored text instead of writing the list back without it.
QString CodificarCustosAdicionais(const QList<TCustoAdicional> &Lista);
QList<TCustoAdicional> DecodificarCustosAdicionais(const QString &Texto, bool *Completa = nullptr);
QString CodificarTopicos(const QList<TTopicoCustom> &Lista);
QList<TTopicoCustom> DecodificarTopicos(const QString &Texto, bool *Completa = nullptr);
QString CodificarFotos(const QList<TFotoMontagem> &Lista);
QList<TFotoMontagem> DecodificarFotos(const QString &Texto, bool *Completa = nullptr);
QString CodificarCircuitos(const QList<TCircuito> &Lista);
QList<TCircuito> DecodificarCircuitos(const QString &Texto, bool *Completa = nullptr);
