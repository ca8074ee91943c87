#pragma once

#include <QList>
#include <QString>

class TMontadoraQD;
class TOrcamentoDocumento;
class TTelefoneMontadora;

// One row of the transport-label window: one physical board or panel.
struct TLinhaRotulo
{
    QString Nome;
    QString NotaFiscal;
    bool Selecionado = true;
};

// One record of the transport-label report ("template_impressao_rotulo.tvx").
struct TRotuloTransporte
{
    QString Nota;
    QString Tag;
    QString Item; // "k DE n"
    bool operator==(const TRotuloTransporte &) const = default;
};

// One row per board of the budget's board lines, in budget order: a line of three boards gives
// three rows of its name (none for a line of no boards).
QList<TLinhaRotulo> LinhasRotulosTransporte(const TOrcamentoDocumento &Documento);

// The labels of the ticked rows, in order, numbered "k DE n" over the ticked rows alone.
QList<TRotuloTransporte> RotulosTransporte(const QList<TLinhaRotulo> &Linhas);

// The labels' footer from the company: its trade name (the company name when it has none), then
// the e-mail and the phone lines; a hint to fill the company data when there is nothing.
// Telefone is null when the company has no phone.
QString RodapeRotulo(const TMontadoraQD &Empresa, const TTelefoneMontadora *Telefone);
// The same, of the company as stored (its single row and its first phone).
QString RodapeRotuloEmpresa();

// What the report prints besides the labels.
struct TOpcoesRotulo
{
    QString Cliente;
    QString Pedido;
    QString Rodape;
    bool GuiaCorte = true;
    bool MostrarItem = true;
    QString Logo; // file; empty: none
};

// Fills the data module's VTEtiquetasTransp with the labels, loads "template_impressao_rotulo.tvx"
// from the template folder into FrxGeral and sets its variables. False when the template could
// not be loaded (the user was told).
bool PrepararRelatorioRotulos(const QList<TRotuloTransporte> &Rotulos, const TOpcoesRotulo &Opcoes);
