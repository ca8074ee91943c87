#pragma once

#include "core/uClausulaSQL.h"

#include <QHash>
#include <QString>
#include <QVector>

class ReportDataset;

// The phone book: every person shown in it (mostrarAgenda = 1), in whichever roles they hold.

struct TContatoAgenda
{
    int ID = 0; // tb_Pessoa
    QString Tipo; // "PF" or "PJ"
    QString Nome;
    QString Email;
    QString Profissao; // employees only
    QString Sexo; // natural persons only
    bool Cliente = false;
    bool Fornecedor = false;
    bool Funcionario = false;
    bool Fabricante = false;
};

// The filters of the list, each an "AND ..." clause with its value bound; the typed text and the
// letter match the accent-free name, so "angela", "Ângela" and the tab "A" all find "Ângela".
TClausulaSQL FiltroAgendaNome(const QString &texto);
// Names starting with the letter; no filter for an empty letter (the tab with every name).
TClausulaSQL FiltroAgendaLetra(const QString &letra);

// The persons of the phone book matching the filter, by name. Engine errors reach the caller.
QVector<TContatoAgenda> ListarAgenda(const TClausulaSQL &filtro = {});

// Icons of the data module's 24-pixel list.
inline constexpr int ImgAgendaPF = 26;
inline constexpr int ImgAgendaPJ = 27;
inline constexpr int ImgAgendaFuncionarioM = 28;
inline constexpr int ImgAgendaFuncionarioF = 29;
inline constexpr int ImgAgendaPapel = 30;
int ImagemContatoAgenda(const TContatoAgenda &c);
// The picture resource the detail card shows: "IMG_FUNC_M", "IMG_FUNC_F", "IMG_PF" or "IMG_PJ".
QString ImagemRecursoAgenda(const TContatoAgenda &c);

// "Total: Nenhum registro", "Total: 1 registro", "Total: n registros".
QString TextoTotalAgenda(int total);

// The printouts: every person, or those of one role.
enum TRelatorioAgenda { raTodos = 0, raFabricante = 1, raFornecedor = 2, raCliente = 3, raFuncionario = 4 };
QVector<TContatoAgenda> ContatosRelatorioAgenda(TRelatorioAgenda tipo);
// The phones of every person of the phone book, as TPessoa::ListarTelefones writes them, by person.
QHash<int, QString> TelefonesAgenda();
// The NOME field, HTML: the name, then the e-mail and (every person and employees) the
// profession on lines of their own. The person's own texts print as typed.
QString NomeRelatorioAgenda(const TContatoAgenda &c, TRelatorioAgenda tipo);
// Defines the fields of the phone book's dataset (NOME, TELEFONE, TIPO) and fills one row per person.
void PreencherDatasetAgenda(ReportDataset &dataset, const QVector<TContatoAgenda> &contatos,
                            const QHash<int, QString> &telefones, TRelatorioAgenda tipo);
// The template: with the logo variant when a logo is configured.
QString TemplateAgenda(bool comLogo);
