#include "core/forms/frmSelecaoPasta.h"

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
    EdtPastaSelecionada->setReadOnly(true);
    EdtPastaSelecionada->setProperty("Tag", -1); // keeps the folder's case

    auto *lay = new QVBoxLayout(Conteudo);
    lay->setContentsMargins(12, 10, 12, 8);
    lay->setSpacing(6);
    lay->addWidget(DirTreePasta, 1);
    lay->addWidget(EdtPastaSelecionada);

    connect(DirTreePasta->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { DirTreePastaChange(); });
    resize(440, 500);
}

bool TFormSelecaoPasta::DefinirPastaInicial(const QString &pasta)
{
    if (pasta.isEmpty() || !QFileInfo(pasta).isDir())
        return false;
    const QModelIndex i = m_modelo->index(QDir::cleanPath(QFileInfo(pasta).absoluteFilePath()));
    if (!i.isValid())
        return false;
    DirTreePasta->setCurrentIndex(i);
    DirTreePasta->scrollTo(i, QAbstractItemView::PositionAtCenter);
    return true;
}

QString TFormSelecaoPasta::PastaAtual() const
{
    const QModelIndex i = DirTreePasta->currentIndex();
    return i.isValid() ? m_modelo->filePath(i) : QString();
}

void TFormSelecaoPasta::DirTreePastaChange()
{
    EdtPastaSelecionada->setText(QDir::toNativeSeparators(PastaAtual()));
}

void TFormSelecaoPasta::BtnOKClick()
{
    // With no folder current there is nothing to answer.
    if (PastaAtual().isEmpty())
        return;
    PastaSelecionada = PastaAtual();
    accept();
}
