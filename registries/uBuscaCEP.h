#pragma once

#include "core/uKVListItem.h"

#include <QString>

// Kind of the last look-up: a street CEP, a city-wide CEP (no street, no neighbourhood) or none.
enum TTipoCEP { cepCompleto = 0, cepUnico = 1, cepInexiste = 2 };

// Client of the public postal-code service (ViaCEP): the street, neighbourhood, city and state
// of a CEP, or the streets of a city matching a term. Both calls wait for the reply (the
// caller shows the wait window) and never throw: any failure of the network, the service or
// its XML answers false and leaves the cause in Erro.
class TBuscaCEP
{
public:
    QString CEP;
    QString EnderecoCompleto; // the service's street text: type and name
    QString Complemento;
    QString TipoLogradouro; // first word of the street text
    QString Logradouro; // the rest of it
    QString Bairro;
    QString Cidade;
    QString Estado; // two-letter sigla

    // Longest wait for one reply, in milliseconds.
    int TempoLimite;
    // Why the last call answered false (empty after a success).
    QString Erro;
    // The last call got no usable answer (network, service status or malformed reply), as
    // opposed to the service telling that the CEP does not exist.
    bool SemResposta = false;

    TBuscaCEP();

    // The results of the last street search: rows from 1 with ENDERECO, BAIRRO and CEP.
    const TKVListItem &ListaLogradouros() const { return FListaLogradouros; }

    // Sent as the CEP's eight digits; a text without exactly eight digits asks nothing. On
    // failure the fields keep their previous values.
    bool BuscaCEP(const QString &CEP);
    // Estado is the sigla. Texts are sent accent-free; the city only up to its first apostrophe.
    // True with an empty list when the service knows no such street.
    bool BuscaCEPLogradouro(const QString &Estado, const QString &Cidade, const QString &Termo);
    // Every field filled: complete; street or neighbourhood missing: city-wide; more missing: none.
    TTipoCEP TipoCEP() const;

    // Built-in HTTPS address of the service; TAVOLITE_CEP_URL replaces it with another HTTPS
    // address or a plain-HTTP address on this machine (tests run a server of their own).
    static QString EnderecoServicoCEP();

    // Readers of the service's XML replies; false (with the cause) for a malformed reply.
    // A reply with "erro" reads as valid with encontrado false.
    struct TRespostaCEP
    {
        bool encontrado = false;
        QString cep, logradouro, complemento, bairro, localidade, uf;
    };
    static bool LerRespostaCEP(const QByteArray &xml, TRespostaCEP &resposta, QString &erro);
    static bool LerRespostaLogradouros(const QByteArray &xml, TKVListItem &lista, QString &erro);

private:
    bool Consultar(const QString &caminho, QByteArray &corpo);
    bool Falhar(const QString &erro);

    TKVListItem FListaLogradouros;
};
