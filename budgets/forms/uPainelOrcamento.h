#pragma once

#include "budgets/uGravacaoOrcamento.h"

#include <QHash>
#include <QWidget>
#include <functional>

class QComboBox;
class TOrcamento;
class TOrcamentoDocumento;
struct TRegrasStatus;

// What a panel of the budget editor asks of its window: the document they all edit, the save that
// the line operations run with their writes inside, the receivable offered after an approval, and
// the dirty flag.
class TJanelaOrcamento
{
public:
    virtual ~TJanelaOrcamento() = default;
    virtual TOrcamentoDocumento &Documento() = 0;
    // The whole budget saved as it is, without the Save button's checks; the failure told.
    virtual bool SalvarOrcamento() = 0;
    // A line operation: its write and the whole budget saved in one transaction, after the check
    // that the stored budget is still the one this window read and is not locked; then the lines
    // again as stored (the general list too when asked). A refusal or a failed save is told here
    // and leaves the window as it was; a failed line write is left for the caller to tell.
    virtual TGravacaoLinhas GravarLinhas(const TEscritaLinhas &Escrita, bool ListaGeral) = 0;
    // Once the success was told: when a save approved the budget, the receivable offered (once).
    virtual void OferecerContaReceber() = 0;
    // The user changed the budget (counted only while the window is active).
    virtual void MarcarAlterado() = 0;
};

// A line dialog's write (Escrita answering false with its cause in UltimaFalha()) through the
// checked save of the editor that opened it (Gravador), or, opened without one, in a transaction
// of its own that refuses a locked budget (the refusal told here).
TGravacaoLinhas GravarLinhasDialogo(const TGravadorLinhas &Gravador, int OrcamentoID,
                                    const std::function<bool()> &Escrita);

// One tab's part of the budget editor. It owns its widgets, shows the document (Mostrar) and
// writes each control the user changes into it at once (LerControle); it reads no other panel.
class TPainelOrcamento : public QWidget
{
    Q_OBJECT
public:
    TPainelOrcamento(TJanelaOrcamento &Janela, const char *Nome, QWidget *parent);

    // Every control from the document; the change events write nothing back meanwhile. Then the
    // row takes what the controls can hold (a key they do not offer reads as none), as the save
    // has always written it.
    void Mostrar();
    // What the budget's statuses leave this panel (the window disables the rest).
    virtual void AplicarStatus(const TRegrasStatus &Regras);

    // "Tem certeza que deseja deletar o registro #1?": whether the user said yes.
    static bool ConfirmarExclusao(const QString &Nome);
    // An auxiliary table's rows in the combo (by ID), that ID selected when it is 0 or above.
    static void CarregarTabela(QComboBox *Combo, const QString &Tabela, const QString &Coluna, int ID);
    // "Por favor, defina #1." titled "Orçamento".
    static void FaltaDefinir(const QString &OQue);
    // A line operation through the window (TJanelaOrcamento::GravarLinhas), Escrita answering
    // false with its cause in UltimaFalha(); a failed write told with Falha and FalhaArgs. Whether
    // everything was written.
    bool OperarLinhas(const std::function<bool()> &Escrita, bool ListaGeral, const QString &Falha,
                      const QStringList &FalhaArgs = {});
    // The success of a line operation, everything saved, then the receivable when it approved the
    // budget.
    void AvisarConcluido(const QString &Sucesso, const QStringList &Args = {});

protected:
    using Leitor = std::function<void(TOrcamento &)>;
    virtual void MostrarControles() = 0;
    // The control writes its field with Ler whenever it changes; Marca: the change marks the
    // budget (a control with a handler of its own marks it there).
    void Ligar(QObject *Controle, const Leitor &Ler, bool Marca = true);
    // A changed control written into the document.
    void LerControle(QObject *Controle);

    TOrcamentoDocumento &Doc() const;
    bool Bloqueado() const;

    TJanelaOrcamento &FJanela;
    bool FMostrando = false;

private:
    QHash<QObject *, Leitor> FLeitores;
};
