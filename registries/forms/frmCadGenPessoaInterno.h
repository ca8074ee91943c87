#pragma once

// Small pieces shared by the units of the person form.

#include "core/uFuncoes.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "registries/forms/uControlesCadastro.h"

#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QTableWidget>
#include <QWidget>

// A date editor shows the zero date as no date; an empty one gives the zero date.
inline void MostrarData(QDateEdit *edit, const QDate &data)
{
    edit->setDate(DataVazia(data) ? DataZero() : data);
}

inline QDate LerData(const QDateEdit *edit)
{
    return edit->date() <= edit->minimumDate() ? DataZero() : edit->date();
}

// The text of a masked editor without the mask's literals: its letters and digits.
inline QString TextoSemLiterais(const QLineEdit *edit)
{
    QString r;
    for (const QChar c : edit->text())
        if (c.isLetterOrNumber())
            r += c;
    return r;
}

// "O #1 informado está invalido. ..." titled "Documento inválido".
inline void MsgDocumentoInvalido(const QString &documento)
{
    TKVMsgBox::Msg(QStringLiteral("Documento inválido"),
                   QStringLiteral("O #1 informado está invalido. Por favor, verifique se está correto."), msgAtencao,
                   {documento});
}

// The own company's form (its help and its include right differ).
inline bool FormEmpresa(const QWidget *form)
{
    return form->objectName().toLower() == QLatin1String("formcadempresa");
}

// One row of a satellite grid into an entity of a person or of the own company (the entities
// share the member names): phones (0 DD, 1 number, 4 type, 5 carrier), bank accounts (1 bank,
// 3 agency, 4 account, 5 holder, 6 document as shown) and documents (1 source name,
// 2 description, 3 stored name).
template<class T> void LerLinhaTelefone(const QTableWidget *grid, int linha, T &t)
{
    t.DD = CelulaTexto(grid, 0, linha);
    t.Telefone = CelulaTexto(grid, 1, linha);
    t.TipoTelefoneID = CelulaInteiro(grid, 4, linha);
    t.TipoOperadoraID = CelulaInteiro(grid, 5, linha);
}

template<class T> void LerLinhaConta(const QTableWidget *grid, int linha, T &c)
{
    c.BancoID = CelulaInteiro(grid, 1, linha);
    c.Agencia = CelulaTexto(grid, 3, linha);
    c.Conta = CelulaTexto(grid, 4, linha);
    c.Titular = CelulaTexto(grid, 5, linha);
    c.CPFCNPJ = CelulaTexto(grid, 6, linha);
}

template<class T> void LerLinhaDocumento(const QTableWidget *grid, int linha, T &d)
{
    d.ArquivoOrigem = CelulaTexto(grid, 1, linha);
    d.Descricao = CelulaTexto(grid, 2, linha);
    d.ArquivoAcesso = CelulaTexto(grid, 3, linha);
}
