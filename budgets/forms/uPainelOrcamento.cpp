#include "budgets/forms/uPainelOrcamento.h"

#include "budgets/uOrcamentoDocumento.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"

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
    FMostrando = false;
    for (auto it = FLeitores.constBegin(); it != FLeitores.constEnd(); ++it)
        LerControle(it.key());
}

void TPainelOrcamento::AplicarStatus(const TRegrasStatus &) { }

void TPainelOrcamento::Ligar(QObject *Controle, const Leitor &Ler, bool Marca)
{
    FLeitores.insert(Controle, Ler);
    const auto mudou = [this, Controle, Marca] {
        LerControle(Controle);
        if (Marca && !FMostrando)
            FJanela.MarcarAlterado();
    };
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

void TPainelOrcamento::AvisarConcluido(const QString &Sucesso, const QStringList &Args, bool Salvo)
{
    const QString salvas = QStringLiteral(" Todas as informações do orçamento já foram salvas.");
    TKVMsgBox::Msg(QStringLiteral("Orçamento"), Salvo ? Sucesso + salvas : Sucesso, msgInformacao, Args);
}

bool TPainelOrcamento::ConfirmarExclusao(const QString &Nome)
{
    return TKVMsgBox::Msg(QStringLiteral("Deletar registro"),
                          QStringLiteral("Tem certeza que deseja deletar o registro #1?"), msgInterrogacao, {Nome})
        == msgRSim;
}

void TPainelOrcamento::CarregarTabela(QComboBox *Combo, const QString &Tabela, const QString &Coluna, int ID)
{
    CarregarCombo(Combo, Tabela, Coluna, ordID);
    if (ID >= 0)
        SelecionarID(Combo, ID);
}
