-- The lists of persons (the phone book, the person combos) go by the accent-free name without
-- regard to case, then by the name itself: this index holds them in that order, so ten years of
-- persons are listed without a sort.
CREATE INDEX IF NOT EXISTS ix_Pessoa_ordem_nome ON tb_Pessoa (nome_NAOACENTO COLLATE NOCASE, nome);
