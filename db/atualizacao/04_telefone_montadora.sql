-- Files made before the company data hold the phones table with its key and lookups only.
ALTER TABLE tb_Telefone_Montadora ADD COLUMN ddNumero TEXT;
ALTER TABLE tb_Telefone_Montadora ADD COLUMN telefone TEXT;
