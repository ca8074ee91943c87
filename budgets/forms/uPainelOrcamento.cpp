/*
 * Keeps the controls of a budget tab and the shared document in step, and runs the line operations
 * for the tabs. Ligar stores a reader for each control and connects its change signal; Mostrar
 * fills the controls with the readers held back, then runs all of them once. Line writes go
 * through a checked save whose result says who tells the failure: the caller when the lines
 * failed, the save itself when it was refused.
 */
#include "budgets/forms/uPainelOrcamento.h"

#include "budgets/uOrcamentoDocumento.h"
#include "core/uErros.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uLog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

TPainelOrcamento::TPainelOrcamento(TJanelaOrcamento &Janela, const char *Nome, QWidget *parent)
    : QWidget(parent)
    , FJanela(Janela)
{
    setObjectName(QString::fromLatin1(Nome));
}

TOrcamentoDocumento &TPainelOrcamento::Doc() const
{
    return FJanela.Documento();
}

bool TPainelOrcamento::Bloqueado() const
{
    return FJanela.Documento().Bloqueado();
}

void TPainelOrcamento::Mostrar()
{
    FMostrando = true;
    MostrarControles();
    // Must be cleared before the loop, because LerControle returns at once while it is set. The
    // loop calls the readers directly, so it never marks the budget as changed. The hash has no
    // fixed order, so no reader may count on another having run first.
    FMostrando = false;
    for (auto it = FLeitores.constBegin(); it != FLeitores.constEnd(); ++it)
        LerControle(it.key());
}

void TPainelOrcamento::AplicarStatus(const TRegrasStatus &) { }

// Link each control once: a second call would replace its reader but add a second connection. The
// hash keeps the bare pointer, so the control must live as long as the panel.
void TPainelOrcamento::Ligar(QObject *Controle, const Leitor &Ler, bool Marca)
{
    FLeitores.insert(Controle, Ler);
    const auto mudou = [this, Controle, Marca] {
        LerControle(Controle);
        // These signals also fire when code sets a value, so filling the panel would mark the
        // budget as changed without this test.
        if (Marca && !FMostrando)
            FJanela.MarcarAlterado();
    };
    // A control of a type not in this chain still gets its reader, but it is read only by Mostrar
    // or by a direct call to LerControle.
    if (auto *c = qobject_cast<QComboBox *>(Controle))
        connect(c, &QComboBox::currentIndexChanged, this, mudou);
    else if (auto *e = qobject_cast<QLineEdit *>(Controle))
        connect(e, &QLineEdit::textChanged, this, mudou);
    else if (auto *m = qobject_cast<QPlainTextEdit *>(Controle))
        connect(m, &QPlainTextEdit::textChanged, this, mudou);
    else if (auto *n = qobject_cast<QDoubleSpinBox *>(Controle))
        connect(n, &QDoubleSpinBox::valueChanged, this, mudou);
    else if (auto *i = qobject_cast<QSpinBox *>(Controle))
        connect(i, &QSpinBox::valueChanged, this, mudou);
    else if (auto *k = qobject_cast<QCheckBox *>(Controle))
        connect(k, &QCheckBox::toggled, this, mudou);
    else if (auto *d = qobject_cast<QDateEdit *>(Controle))
        connect(d, &QDateEdit::dateChanged, this, mudou);
}

void TPainelOrcamento::LerControle(QObject *Controle)
{
    // Without this, filling one control could write controls that are not filled yet, still
    // holding old values, over the document.
    if (FMostrando)
        return;
    const auto leitor = FLeitores.constFind(Controle);
    if (leitor != FLeitores.constEnd())
        (*leitor)(Doc().Orcamento);
}

void TPainelOrcamento::FaltaDefinir(const QString &OQue)
{
    TKVMsgBox::Msg(QStringLiteral("Orçamento"), QStringLiteral("Por favor, defina #1."), msgAtencao, {OQue});
}

TGravacaoLinhas GravarLinhasDialogo(const TGravadorLinhas &Gravador, int OrcamentoID,
                                    const std::function<bool()> &Escrita)
{
    const TEscritaLinhas escrita = [&] { ExigirEscritaLinhas(Escrita()); };
    // With a Gravador its answer is returned as it is and OrcamentoID is not used.
    if (Gravador)
        return Gravador(escrita);
    const TResultadoGravacao r = GravarLinhasOrcamento(OrcamentoID, escrita);
    if (r.Gravado)
        return TGravacaoLinhas::Gravada;
    // No message here: the caller knows which operation failed and words it.
    if (r.FalhaLinhas)
        return TGravacaoLinhas::FalhaLinhas;
    // A locked budget is told as a warning, other failures as an error.
    MsgFalha(lcBudgets(), QStringLiteral("Orçamento"), QStringLiteral("Nada foi gravado no orçamento."), r.Erro,
             r.Bloqueado ? msgAtencao : msgErro);
    return TGravacaoLinhas::Recusada;
}

bool TPainelOrcamento::OperarLinhas(const std::function<bool()> &Escrita, bool ListaGeral, const QString &Falha,
                                    const QStringList &FalhaArgs)
{
    const TGravacaoLinhas r = FJanela.GravarLinhas([&] { ExigirEscritaLinhas(Escrita()); }, ListaGeral);
    // Only a failed line write is told here. For Recusada the window has already spoken, so a
    // second message would repeat it; both return false.
    if (r == TGravacaoLinhas::FalhaLinhas)
        MsgFalha(lcBudgets(), QStringLiteral("Orçamento"), Falha, UltimaFalha(), msgErro, FalhaArgs);
    return r == TGravacaoLinhas::Gravada;
}

void TPainelOrcamento::AvisarConcluido(const QString &Sucesso, const QStringList &Args)
{
    // The texts are joined before the call, so Args fills the #1 marks of Sucesso in the joined
    // message.
    TKVMsgBox::Msg(QStringLiteral("Orçamento"),
                   Sucesso + QStringLiteral(" Todas as informações do orçamento já foram salvas."), msgInformacao,
                   Args);
    FJanela.OferecerContaReceber();
}

bool TPainelOrcamento::ConfirmarExclusao(const QString &Nome)
{
    // Any answer other than yes, closing the box included, counts as no.
    return TKVMsgBox::Msg(QStringLiteral("Deletar registro"),
                          QStringLiteral("Tem certeza que deseja deletar o registro #1?"), msgInterrogacao, {Nome})
        == msgRSim;
}

void TPainelOrcamento::CarregarTabela(QComboBox *Combo, const QString &Tabela, const QString &Coluna, int ID)
{
    CarregarCombo(Combo, Tabela, Coluna, ordID);
    // A negative ID, such as -1, leaves the selection as CarregarCombo made it; 0 is still looked
    // up.
    if (ID >= 0)
        SelecionarID(Combo, ID);
}
