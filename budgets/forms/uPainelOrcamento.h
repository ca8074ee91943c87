#pragma once

#include <QHash>
#include <QWidget>
#include <functional>

class QComboBox;
class TOrcamento;
class TOrcamentoDocumento;
struct TRegrasStatus;

// What a panel of the budget editor asks of its window: the document they all edit, the save that
// the line operations run, the reload after a change written straight to the database, and the
// dirty flag.
class TJanelaOrcamento
{
public:
    virtual ~TJanelaOrcamento() = default;
    virtual TOrcamentoDocumento &Documento() = 0;
    // The whole budget saved as it is, without the Save button's checks; the failure told.
    virtual bool SalvarOrcamento() = 0;
    // The lines again as stored (the general list too when asked), then the budget saved; whether
    // the save went through (its failure was told).
    virtual bool RecarregarESalvar(bool ListaGeral) = 0;
    // The user changed the budget (counted only while the window is active).
    virtual void MarcarAlterado() = 0;
};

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
    // The success of an operation that wrote the budget, with "everything saved" only when the
    // save after it went through.
    static void AvisarConcluido(const QString &Sucesso, const QStringList &Args, bool Salvo);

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
