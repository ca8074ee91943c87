#pragma once

// The budget editor over a test's own data folder: "ana" logged in with every right, a budget of
// a client and the editor opened on it as the user opens it.
//
//   void init() { m_ed.Preparar(); m_ed.GravarOrcamentoDoCliente(GravarClienteTeste("Bruno Lima"), "2301-15"); }
//   void cleanup() { m_ed.Encerrar(); }
//   TFormNovoOrcamento &f = m_ed.Abrir(QStringLiteral("TabItens"));

#include "tests/support/LoginTeste.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <memory>

class PastaTeste;
class TFormNovoOrcamento;

class EditorOrcamentoTeste
{
public:
    EditorOrcamentoTeste();
    ~EditorOrcamentoTeste();
    EditorOrcamentoTeste(const EditorOrcamentoTeste &) = delete;
    EditorOrcamentoTeste &operator=(const EditorOrcamentoTeste &) = delete;

    // A new data folder with its database and "ana" ("senha1") logged in with every right; the
    // clock stopped at agora when given.
    void Preparar(const QDateTime &agora = QDateTime());
    // The editor, the clock and the data folder let go.
    void Encerrar();

    // A budget (GravarOrcamentoTeste's figures) of that client, whose contact is the given one
    // (the client itself when empty); it becomes the budget the editor opens.
    int GravarOrcamentoDoCliente(int clienteID, const QString &numero, int revisao = 0, double desconto = 0,
                                 double imposto = 0, const QString &contato = QString());
    // Sets columns of the budget row (Orcamento unless another is named), every value bound.
    void AlterarOrcamento(const QList<QPair<QString, QVariant>> &colunas, int orcamentoID = 0) const;
    // A column of the stored budget row.
    QVariant ValorOrcamento(const QString &coluna) const;

    // A new editor on Orcamento, shown and active, on the tab of that objectName when given;
    // the editor open before is closed.
    TFormNovoOrcamento &Abrir(const QString &aba = QString());
    TFormNovoOrcamento &Editor() const;
    void Fechar();
    // Another editor on Orcamento, shown and active, as a second station's window on the same
    // file; the editor Abrir opened stays open.
    std::unique_ptr<TFormNovoOrcamento> AbrirOutro() const;

    QString PastaDados() const;

    LoginTeste Login;
    int Cliente = 0;
    int Orcamento = 0;

private:
    std::unique_ptr<PastaTeste> m_pasta;
    std::unique_ptr<TFormNovoOrcamento> m_editor;
};
