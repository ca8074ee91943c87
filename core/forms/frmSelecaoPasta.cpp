#include "core/forms/frmSelecaoPasta.h"

#include "core/uKVMsgBox.h"
#include "core/uTamanhoCampos.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>
#include <QVBoxLayout>

// The folder picture of ImgLista64: the header's logo is a 64-pixel picture.
static constexpr int ImgPasta = 12;

TFormSelecaoPasta::TFormSelecaoPasta(QWidget *parent)
    : TFormDialogoGenerico(parent)
{
    setObjectName(QStringLiteral("FormSelecaoPasta"));
    LblTitulo->setText(QStringLiteral("Seleção Pasta"));
    LblDescricao->setText(QStringLiteral("Selecione a pasta desejada"));
    DefinirLogo(ImgPasta);
    HelpContext = 2;

    m_modelo = new QFileSystemModel(this);
    m_modelo->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot | QDir::Hidden);
    m_modelo->setRootPath(QDir::rootPath());
    m_modelo->setReadOnly(true);

    DirTreePasta = new QTreeView(Conteudo);
    DirTreePasta->setObjectName(QStringLiteral("DirTreePasta"));
    DirTreePasta->setModel(m_modelo);
    DirTreePasta->setSelectionBehavior(QAbstractItemView::SelectRows);
    DirTreePasta->setSelectionMode(QAbstractItemView::SingleSelection);
    DirTreePasta->setHeaderHidden(true);
    for (int c = 1; c < m_modelo->columnCount(); ++c)
        DirTreePasta->hideColumn(c);
    DirTreePasta->header()->setStretchLastSection(true);

    EdtPastaSelecionada = new QLineEdit(Conteudo);
    EdtPastaSelecionada->setObjectName(QStringLiteral("EdtPastaSelecionada"));
    EdtPastaSelecionada->setProperty("Tag", -1); // keeps the folder's case
    EdtPastaSelecionada->setToolTip(QStringLiteral("Digite o caminho de uma pasta ou escolha-a na lista"));
    LimitarTamanho(EdtPastaSelecionada, TamanhoCaminhoPasta);

    auto *lay = new QVBoxLayout(Conteudo);
    lay->setContentsMargins(12, 10, 12, 8);
    lay->setSpacing(6);
    lay->addWidget(DirTreePasta, 1);
    lay->addWidget(EdtPastaSelecionada);

    connect(DirTreePasta->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { DirTreePastaChange(); });
    // The tree fills in while the folders are read; should that lose the start folder, it is
    // chosen again, unless the user went elsewhere meanwhile.
    connect(m_modelo, &QFileSystemModel::directoryLoaded, this, [this] {
        if (FPastaInicial.isEmpty())
            return;
        if (!DirTreePasta->currentIndex().isValid())
            DefinirPastaInicial(FPastaInicial);
        else if (PastaAtual() == FPastaInicial)
            MostrarPastaAtual(); // folders read above it pushed it down
    });
    // A typed path that names a folder takes the tree there; the text stays as typed.
    connect(EdtPastaSelecionada, &QLineEdit::textEdited, this, [this](const QString &texto) {
        const QString pasta = PastaDigitada(texto);
        if (!pasta.isEmpty()) {
            FDigitando = true;
            DefinirPastaInicial(pasta);
            FDigitando = false;
        }
    });
    resize(440, 500);
}

void TFormSelecaoPasta::FormShow()
{
    TFormDialogoGenerico::FormShow();
    // Only a laid-out tree can bring a row into view.
    MostrarPastaAtual();
}

void TFormSelecaoPasta::MostrarPastaAtual()
{
    if (DirTreePasta->currentIndex().isValid())
        DirTreePasta->scrollTo(DirTreePasta->currentIndex(), QAbstractItemView::PositionAtCenter);
}

QString TFormSelecaoPasta::PastaDigitada(const QString &texto)
{
    QString caminho = QDir::fromNativeSeparators(texto.trimmed());
    if (caminho == QLatin1String("~") || caminho.startsWith(QLatin1String("~/")))
        caminho = QDir::homePath() + caminho.mid(1);
    if (caminho.isEmpty() || !QDir::isAbsolutePath(caminho) || !QFileInfo(caminho).isDir())
        return QString();
    return QDir::cleanPath(QFileInfo(caminho).absoluteFilePath());
}

bool TFormSelecaoPasta::DefinirPastaInicial(const QString &pasta)
{
    if (pasta.isEmpty() || !QFileInfo(pasta).isDir())
        return false;
    const QModelIndex i = m_modelo->index(QDir::cleanPath(QFileInfo(pasta).absoluteFilePath()));
    if (!i.isValid())
        return false;
    // Opened down to the folder, which shows its own sub-folders too.
    for (QModelIndex acima = i.parent(); acima.isValid(); acima = acima.parent())
        DirTreePasta->expand(acima);
    DirTreePasta->expand(i);
    DirTreePasta->setCurrentIndex(i);
    DirTreePasta->scrollTo(i, QAbstractItemView::PositionAtCenter);
    FPastaInicial = m_modelo->filePath(i);
    return true;
}

QString TFormSelecaoPasta::PastaAtual() const
{
    const QModelIndex i = DirTreePasta->currentIndex();
    return i.isValid() ? m_modelo->filePath(i) : QString();
}

void TFormSelecaoPasta::DirTreePastaChange()
{
    if (!FDigitando)
        EdtPastaSelecionada->setText(QDir::toNativeSeparators(PastaAtual()));
}

void TFormSelecaoPasta::BtnOKClick()
{
    // What the edit shows is what the user chose, typed or picked in the tree.
    const QString texto = EdtPastaSelecionada->text().trimmed();
    if (texto.isEmpty()) {
        if (PastaAtual().isEmpty())
            return;
        PastaSelecionada = PastaAtual();
        accept();
        return;
    }
    const QString pasta = PastaDigitada(texto);
    if (pasta.isEmpty()) {
        TKVMsgBox::Msg(QStringLiteral("Seleção Pasta"), QStringLiteral("A pasta \"#1\" não foi encontrada."),
                       msgAtencao, {texto});
        EdtPastaSelecionada->setFocus();
        EdtPastaSelecionada->selectAll();
        return;
    }
    PastaSelecionada = pasta;
    accept();
}
